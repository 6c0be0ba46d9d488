#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace qw {

// Where a tool window of a size goes when asked to move to proposed: within
// 15 pixels of the area's edge it lands one frame width inside it.
QPoint KeepInArea(QPoint proposed, const QSize& size, const QRect& area, const QSize& frame);

// The Tools window snaps flush to a side of the Palettes window when it comes
// within 15 pixels of it.
QPoint SnapToPalettes(QPoint proposed, const QSize& size, const QRect& palettes, const QSize& frame);

// Where a tool window goes so that it does not cover another one that has
// grown under it: beside the obstacle on its right, or below it when the
// right side leaves the area; where it is when they do not meet.
QPoint ClearOf(const QRect& window, const QRect& obstacle, const QRect& area);

// The first screen column of the area that no tool window covers: right of
// every tool window that reaches into the area. New document windows open there.
int FirstUncoveredColumn(const QList<QRect>& toolWindows, const QRect& area);

} // namespace qw
