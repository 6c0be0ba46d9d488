#pragma once

#include "edit/PictureTool.h"
#include "edit/Selection.h"

namespace qw {

// The selection tool: dragging frames a rectangle of whole Atari pixels
// between the press point and the pointer. A click without a drag keeps the
// frame there was.
class SelectionMarquee : public PictureTool {
public:
    explicit SelectionMarquee(Selection& selection) : selection_(selection) {}

    void press(Canvas& canvas, QPoint at) override;
    ChangedArea move(Canvas& canvas, QPoint to) override;
    void paintOverlay(QPainter& painter, const ViewPlacement& view) const override;

private:
    Selection& selection_;
    QPoint anchor_;
};

} // namespace qw
