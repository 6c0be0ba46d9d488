#include "app/FloatingToolPlacement.h"

#include <algorithm>

namespace qw {

namespace {
constexpr int Reach = 15; // how close counts as touching
}

QPoint KeepInArea(QPoint proposed, const QSize& size, const QRect& area, const QSize& frame)
{
    int x = proposed.x();
    int y = proposed.y();
    const int right = area.right() + 1;
    const int bottom = area.bottom() + 1;
    if (x < area.left() + Reach)
        x = area.left() + frame.width();
    if (y < area.top() + Reach)
        y = area.top() + frame.height();
    if (y + size.height() > bottom - Reach)
        y = bottom - size.height() + frame.height();
    if (x + size.width() > right - Reach)
        x = right - size.width() - frame.width();
    return {x, y};
}

QPoint SnapToPalettes(QPoint proposed, const QSize& size, const QRect& palettes, const QSize& frame)
{
    int x = proposed.x();
    int y = proposed.y();
    const int w = size.width();
    const int h = size.height();
    const int left = palettes.left();
    const int top = palettes.top();
    const int right = palettes.right() + 1;
    const int bottom = palettes.bottom() + 1;
    const bool near = x + w > left - Reach && x < right + Reach && y + h > top - Reach && y < bottom + Reach;
    if (!near)
        return proposed;
    if (x + w > left - Reach && x + w < left + w / 2)
        x = left - w - frame.width();
    if (y + h < top + h / 4 && y + h > top - Reach)
        y = top - h - frame.height();
    if (y > bottom - h / 4 && y < bottom + Reach)
        y = bottom + frame.height();
    if (x > right - w / 2 && x < right + Reach)
        x = right + frame.width();
    return {x, y};
}

QPoint ClearOf(const QRect& window, const QRect& obstacle, const QRect& area)
{
    if (!window.intersects(obstacle))
        return window.topLeft();
    const QPoint beside(obstacle.right() + 1, window.top());
    if (beside.x() + window.width() <= area.right() + 1)
        return beside;
    const QPoint below(window.left(), obstacle.bottom() + 1);
    if (below.y() + window.height() <= area.bottom() + 1)
        return below;
    return beside;
}

int FirstUncoveredColumn(const QList<QRect>& toolWindows, const QRect& area)
{
    int column = area.left();
    for (const QRect& window : toolWindows)
        if (window.intersects(area))
            column = std::max(column, window.right() + 1);
    return column;
}

} // namespace qw
