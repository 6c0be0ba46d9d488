#include "edit/SelectionMarquee.h"

namespace qw {

void SelectionMarquee::press(Canvas&, QPoint at) { anchor_ = at; }

ChangedArea SelectionMarquee::move(Canvas& canvas, QPoint to)
{
    selection_.Area = MarqueeArea(canvas.Doc, anchor_, to);
    selection_.Shown = true;
    return std::nullopt;
}

void SelectionMarquee::paintOverlay(QPainter& painter, const ViewPlacement& view) const
{
    if (selection_.Shown)
        PaintMarkerFrame(painter, view, selection_.Area, true);
}

} // namespace qw
