#include "edit/FloatingPaste.h"

#include <QPainter>

namespace qw {

void FloatingPaste::press(Canvas& canvas, QPoint) { PlacePaste(canvas.Bitmap, selection_, tools_); }

ChangedArea FloatingPaste::move(Canvas& canvas, QPoint to)
{
    MoveFloatingPaste(selection_, canvas.Doc, to);
    return std::nullopt;
}

void FloatingPaste::paintOverlay(QPainter& painter, const ViewPlacement& view) const
{
    if (!selection_.Floating)
        return;
    const FloatingPicture& floating = *selection_.Floating;
    const QRect area(floating.TopLeft, QSize(floating.Picture.width(), floating.Picture.height()));
    // Scaled by the painter, which computes only the part inside its clip.
    painter.drawImage(view.onScreen(area), floating.Shown);
    PaintMarkerFrame(painter, view, area, false);
}

} // namespace qw
