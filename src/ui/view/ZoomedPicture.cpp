#include "ui/view/ZoomedPicture.h"

#include "ui/view/ZoomGeometry.h"
#include "core/PictureBitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qw {
namespace {

constexpr QRgb HatchInk = 0xFF000000;
constexpr QRgb HatchPaper = 0xFFFFFFFF;
constexpr QRgb Opaque = 0xFF000000; // the bitmap's fourth byte is the pixel value, not alpha

// The background's diagonal cross hatch: an X in every 8 x 8 cell, anchored
// to the window's corner so that it stands still while the picture scrolls.
QRgb HatchAt(int x, int y) { return ((x - y) & 7) == 0 || ((x + y) & 7) == 7 ? HatchInk : HatchPaper; }

void FillHatch(QRgb* row, int areaLeft, int from, int to, int y)
{
    for (int x = from; x < to; ++x)
        row[x - areaLeft] = HatchAt(x, y);
}

// One bitmap row scaled into the window columns [from, to).
void ScaleRow(const PictureBitmap::Pixel* source, int originX, int zoom, int from, int to, QRgb* out)
{
    int x = from;
    while (x < to) {
        const int sourceX = (x - originX) / zoom;
        const int runEnd = std::min(to, originX + (sourceX + 1) * zoom);
        std::fill(out + (x - from), out + (runEnd - from), source[sourceX] | Opaque);
        x = runEnd;
    }
}

// Grid tones far enough apart that whichever stands out from a colour
// differs from it by at least 96 luminance levels.
constexpr QRgb GridDarkTone = 0xFF202020;
constexpr QRgb GridLightTone = 0xFFE0E0E0;
constexpr int GridToneThreshold = 128;

int Luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// Dotted lines, every other pixel, counted from the picture's corner so that
// the dots keep their place on the picture while it scrolls. A dot where
// the lines cross is drawn once: a second tone over the first would undo it.
void DrawGridRow(QRgb* row, const QRect& area, const ZoomedScene& scene, const std::vector<int>& columns, int y)
{
    const QSize step = *scene.Grid;
    const int pictureY = y - scene.ImageOrigin.y();
    const bool horizontalLine = pictureY % step.height() == 0;
    if (horizontalLine) {
        const int firstEven = area.left() + ((scene.ImageOrigin.x() - area.left()) & 1);
        for (int x = firstEven; x <= area.right(); x += 2)
            row[x - area.left()] = GridDotOver(row[x - area.left()]);
    }
    if ((pictureY & 1) == 0)
        for (const int x : columns) {
            const bool dotOfTheHorizontalLine = ((x + area.left() - scene.ImageOrigin.x()) & 1) == 0;
            if (!horizontalLine || !dotOfTheHorizontalLine)
                row[x] = GridDotOver(row[x]);
        }
}

} // namespace

QRgb GridDotOver(QRgb below) { return Luminance(below) >= GridToneThreshold ? GridDarkTone : GridLightTone; }

void RenderZoomedArea(const PictureBitmap& bitmap, const ZoomedScene& scene, const QRect& area, QImage& target)
{
    if (target.size() != area.size() || target.format() != QImage::Format_RGB32)
        target = QImage(area.size(), QImage::Format_RGB32);
    if (area.isEmpty())
        return;
    const int zoom = scene.Zoom;
    const QPoint origin = scene.ImageOrigin;
    const int pictureRight = origin.x() + bitmap.width() * zoom;    // exclusive
    const int pictureBottom = origin.y() + bitmap.height() * zoom; // exclusive
    const int spanFrom = std::clamp(origin.x(), area.left(), area.right() + 1);
    const int spanTo = std::clamp(pictureRight, spanFrom, area.right() + 1);

    const bool grid = scene.Grid && !scene.Grid->isEmpty(); // a grid without spacing draws nothing
    std::vector<int> gridColumns;
    if (grid)
        gridColumns = GridLinePositions(origin.x() - area.left(), scene.Grid->width(), area.width());

    // The scaled row is built once per bitmap row and copied to the zoom's
    // repeats of it.
    std::vector<QRgb> scaled(static_cast<std::size_t>(spanTo - spanFrom));
    int scaledRow = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y - area.top()));
        if (y < origin.y() || y >= pictureBottom || spanFrom == spanTo) {
            FillHatch(row, area.left(), area.left(), area.right() + 1, y);
        } else {
            const int sourceY = (y - origin.y()) / zoom;
            if (sourceY != scaledRow) {
                ScaleRow(bitmap.row(sourceY), origin.x(), zoom, spanFrom, spanTo, scaled.data());
                scaledRow = sourceY;
            }
            FillHatch(row, area.left(), area.left(), spanFrom, y);
            std::memcpy(row + (spanFrom - area.left()), scaled.data(), scaled.size() * sizeof(QRgb));
            FillHatch(row, area.left(), spanTo, area.right() + 1, y);
        }
        if (grid)
            DrawGridRow(row, area, scene, gridColumns, y);
    }
}

} // namespace qw
