#pragma once

#include "core/Canvas.h"

#include <QPoint>
#include <QRect>

#include <optional>

class QPainter;

namespace qw {

// Where the view shows the picture: the window position of the zoomed
// picture's top-left corner (negative while scrolled) and the zoom. A bitmap
// pixel is Zoom screen pixels wide, a picture column twice that.
struct ViewPlacement {
    QPoint ImageOrigin;
    int Zoom = 1;

    // The window rectangle of an area given in bitmap pixels and rows.
    QRect onScreen(const QRect& area) const
    {
        return {ImageOrigin + area.topLeft() * Zoom, area.size() * Zoom};
    }
};

// What a move of the pointer changed, so that the view repaints no more: an
// area in bitmap pixels and rows (empty when nothing changed), or nothing at
// all when the whole view must be repainted (a frame or a floating picture
// follows the pointer).
using ChangedArea = std::optional<QRect>;

// What the user does with the left mouse button on a picture, one object per
// tool. The view turns the pointer into a picture column and row (clamped to
// at most Width and Height, with no lower clamp) and forwards the events; the
// tool changes the canvas it is handed and never sees the window.
class PictureTool {
public:
    virtual ~PictureTool() = default;

    // The button went down on the picture.
    virtual void press(Canvas&, QPoint) {}
    // The pointer moved while the button is held (or while a paste floats).
    virtual ChangedArea move(Canvas&, QPoint) { return QRect(); }
    // The button came up over the picture: a click.
    virtual void click(Canvas&, QPoint) {}
    // The button came up, over the picture or not (after click): the gesture is over.
    virtual void release() {}
    // Frames and floating pictures drawn over the picture, in window pixels.
    virtual void paintOverlay(QPainter&, const ViewPlacement&) const {}
};

// The white frame of the selection (dotted), of a floating paste or of the
// pixel cursor (solid) around an area in bitmap pixels and rows; the frame's
// outline lies inside it.
void PaintMarkerFrame(QPainter& painter, const ViewPlacement& view, const QRect& area, bool dotted);

} // namespace qw
