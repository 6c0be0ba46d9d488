#pragma once

#include "edit/PictureTool.h"
#include "edit/Selection.h"

namespace qw {

// The tool while a pasted picture floats: the picture follows the pointer
// (moves arrive without a button held) and a press stamps it into the
// document, after which the selection tool takes over.
class FloatingPaste : public PictureTool {
public:
    FloatingPaste(Selection& selection, ToolState& tools) : selection_(selection), tools_(tools) {}

    void press(Canvas& canvas, QPoint at) override;
    ChangedArea move(Canvas& canvas, QPoint to) override;
    void paintOverlay(QPainter& painter, const ViewPlacement& view) const override;

private:
    Selection& selection_;
    ToolState& tools_;
};

} // namespace qw
