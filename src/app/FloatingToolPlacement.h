#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qw {

// The screen rectangle in which the floating tool windows are kept: the main
// window's client area below its tool bar and status bar heights.
// outer is the main window's frame on the screen, client the size inside it.
QRect ToolWindowArea(const QRect& outer, const QSize& client, int toolBarHeight, int statusBarHeight);

// Where a tool window of a size goes when asked to move to proposed: within
// 15 pixels of the area's edge it lands one frame width inside it.
QPoint KeepInArea(QPoint proposed, const QSize& size, const QRect& area, const QSize& frame);

// The Tools window snaps flush to a side of the Palettes window when it comes
// within 15 pixels of it.
QPoint SnapToPalettes(QPoint proposed, const QSize& size, const QRect& palettes, const QSize& frame);

} // namespace qw
