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

// A dot of a grid line over a pixel: a dark tone over a light colour and a
// light tone over a dark one, judged by luminance, so that the grid shows on
// every colour (one fixed colour, merged or not, vanishes on some).
QRgb GridDotOver(QRgb below);

// Renders the part area of a window into target (resized to area's size when
// needed): the hatched background around the picture, the picture scaled by
// the zoom and the dotted grid lines over both. Only area is computed, so the
// cost follows the window's size, never the zoomed picture's.
void RenderZoomedArea(const PictureBitmap& bitmap, const ZoomedScene& scene, const QRect& area, QImage& target);

} // namespace qw
