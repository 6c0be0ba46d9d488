#pragma once

#include "core/PictureBitmap.h"
#include "edit/PictureTool.h"
#include "edit/ToolState.h"

#include <optional>

namespace qw {

// The line, circle, ellipse and rectangle tools. Each keeps a copy of the
// picture from the moment the button went down and, at every move, puts it
// back and draws the shape afresh from the press point to the pointer, so
// the shape follows the pointer (rubber-banding); the last one drawn stays.
// Moves of a gesture the tool did not start (the tool was changed while the
// button was held) draw nothing, as there is no picture to put back.
class RubberBandShape : public PictureTool {
public:
    // Draws the shape between the press point and the pointer.
    using DrawShape = void (*)(Canvas& canvas, QPoint anchor, QPoint pointer, int brushSize);

    RubberBandShape(const ToolState& tools, DrawShape draw) : tools_(tools), draw_(draw) {}

    void press(Canvas& canvas, QPoint at) override;
    ChangedArea move(Canvas& canvas, QPoint to) override;
    void release() override;

    // The shapes, drawn from where the button went down to the pointer.
    static void Line(Canvas& canvas, QPoint anchor, QPoint pointer, int brushSize);
    static void Circle(Canvas& canvas, QPoint anchor, QPoint pointer, int brushSize);
    static void Ellipse(Canvas& canvas, QPoint anchor, QPoint pointer, int brushSize);
    static void Rectangle(Canvas& canvas, QPoint anchor, QPoint pointer, int brushSize);

private:
    const ToolState& tools_;
    DrawShape draw_;
    QPoint anchor_;
    std::optional<PictureBitmap> before_; // the picture as it was when the button went down
    QRect drawn_;                         // where the shape last drawn differs from it
};

} // namespace qw
