#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace qw {

class PictureBitmap;

// What a document window shows at one moment, in window pixels.
struct ZoomedScene {
    QPoint ImageOrigin;        // top-left corner of the zoomed picture (negative while scrolled)
    int Zoom = 1;
    std::optional<QSize> Grid; // spacing of the grid lines, when the grid shows
};

// The grid's line colour; it is OR-ed into what lies below, so the lines stay
// visible on dark and light pixels alike.
inline constexpr QRgb GridLineBits = 0xA0A0A4;

// Renders the part area of a window into target (resized to area's size when
// needed): the hatched background around the picture, the picture scaled by
// the zoom and the dotted grid lines over both. Only area is computed, so the
// cost follows the window's size, never the zoomed picture's.
void RenderZoomedArea(const PictureBitmap& bitmap, const ZoomedScene& scene, const QRect& area, QImage& target);

} // namespace qw
