#include "ui/view/ZoomGeometry.h"

#include "core/DocumentRecord.h"

#include <algorithm>
#include <cstdint>

namespace qw {
namespace {

constexpr int ZoomFactors[ZoomFactorCount] = {1, 2, 4, 8, 16, 32};

// The masks clear low bits of a position; taken as signed so that a
// position left of or above the picture stays negative.
int Masked(int position, std::uint16_t mask) { return position & static_cast<std::int16_t>(mask); }

} // namespace

int ZoomOfIndex(int index) { return ZoomFactors[std::clamp(index, 0, ZoomFactorCount - 1)]; }

std::optional<int> IndexOfZoom(int zoom)
{
    const auto* found = std::find(std::begin(ZoomFactors), std::end(ZoomFactors), zoom);
    if (found == std::end(ZoomFactors))
        return std::nullopt;
    return static_cast<int>(found - std::begin(ZoomFactors));
}

std::optional<int> NextZoom(int zoom, ZoomStep step)
{
    if (step == ZoomStep::In)
        return zoom >= MaxZoom ? std::nullopt : std::optional<int>(zoom * 2);
    return zoom <= MinZoom ? std::nullopt : std::optional<int>(zoom / 2);
}

QSize ZoomedPictureSize(int width, int height, int zoom) { return {width * 2 * zoom, height * zoom}; }

int ImageOrigin(int client, int picture, int scroll)
{
    return client > picture ? (client - picture) / 2 : -scroll;
}

QPoint ScrollKeepingTopLeft(QPoint scroll, int previousZoom, int zoom)
{
    const int column = scroll.x() / (2 * previousZoom);
    const int row = scroll.y() / previousZoom;
    return {zoom * column * 2, zoom * row};
}

std::optional<QRect> ActiveAreaMarkerRect(QSize client, QPoint scroll, int zoom, int width, int height)
{
    const int w = std::min(client.width() / zoom, 2 * width);
    const int h = std::min(client.height() / zoom, height);
    if (w == 2 * width && h == height)
        return std::nullopt;
    return QRect(scroll.x() / zoom, scroll.y() / zoom, w, h);
}

QPoint PreviewPoint(QPoint point, const PictureKind& kind)
{
    return {kind.PreviewEvenColumns ? point.x() & ~1 : point.x(), point.y()};
}

QPoint PreviewScrollTarget(QPoint previewPoint, int zoom) { return previewPoint * zoom; }

QSize GridStep(const DocumentRecord& doc, int zoom) { return {doc.PixelWidth * zoom, doc.PixelHeight * zoom}; }

std::vector<int> GridLinePositions(int origin, int step, int extent)
{
    std::vector<int> lines;
    if (step <= 0)
        return lines;
    for (int position = (origin % step + step) % step; position < extent; position += step)
        lines.push_back(position);
    return lines;
}

QPoint PicturePosition(QPoint image, int zoom, int width, int height)
{
    return {std::min(image.x() / (2 * zoom), width), std::min(image.y() / zoom, height)};
}

QString PointerStatusText(QPoint picturePosition)
{
    return QString("(x: %1 y:%2)").arg(picturePosition.x()).arg(picturePosition.y());
}

QRect PixelCursorRect(QPoint picturePosition, const DocumentRecord& doc, int zoom)
{
    return {Masked(picturePosition.x(), doc.XMask) * 2 * zoom, Masked(picturePosition.y(), doc.YMask) * zoom,
            doc.PixelWidth * zoom + 1, doc.PixelHeight * zoom + 1};
}

} // namespace qw
