#pragma once

#include "edit/PictureTool.h"
#include "edit/ToolState.h"

namespace qw {

// Free-hand strokes: every move joins the last point to the pointer with a
// line of dabs, and a click dabs once, so a click without moving paints
// exactly one dab. The brush size is read at every dab, as the tool bar may
// change it between strokes.
class PaintBrush : public PictureTool {
public:
    explicit PaintBrush(const ToolState& tools) : tools_(tools) {}

    void press(Canvas& canvas, QPoint at) override;
    ChangedArea move(Canvas& canvas, QPoint to) override;
    void click(Canvas& canvas, QPoint at) override;

private:
    const ToolState& tools_;
    QPoint last_; // where the stroke's last segment ended
};

} // namespace qw
