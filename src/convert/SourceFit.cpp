#include "convert/SourceFit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qw {
namespace {

// Two picture columns: the widest group of PC pixels a conversion mixes.
constexpr int ColumnGroup = 4;

int ScaledLength(int length, double scale) { return std::max(1, static_cast<int>(std::lround(length * scale))); }

} // namespace

FitPlacement PlaceSource(QSize source, QSize picture, SourceFit fit)
{
    if (source.isEmpty() || picture.isEmpty() || fit == SourceFit::Crop)
        return {source, {0, 0}, QRect(QPoint(0, 0), source.boundedTo(picture))};

    const double across = static_cast<double>(picture.width()) / source.width();
    const double down = static_cast<double>(picture.height()) / source.height();
    if (fit == SourceFit::Fit) {
        const double scale = std::min(across, down);
        const QSize scaled = QSize(ScaledLength(source.width(), scale), ScaledLength(source.height(), scale))
                                 .boundedTo(picture);
        const QPoint offset((picture.width() - scaled.width()) / 2 / ColumnGroup * ColumnGroup,
                            (picture.height() - scaled.height()) / 2);
        return {scaled, offset, QRect(offset, scaled)};
    }
    const double scale = std::max(across, down);
    const QSize scaled = QSize(ScaledLength(source.width(), scale), ScaledLength(source.height(), scale))
                             .expandedTo(picture);
    const QPoint offset(-(scaled.width() - picture.width()) / 2, -(scaled.height() - picture.height()) / 2);
    return {scaled, offset, QRect(QPoint(0, 0), picture)};
}

FittedSource FitSource(const QImage& source, SourceFit fit, QSize picture)
{
    const FitPlacement placement = PlaceSource(source.size(), picture, fit);
    // Only the part that shows is copied, so a huge source is never copied whole.
    if (fit == SourceFit::Crop || source.isNull())
        return {source.copy(placement.Covered).convertToFormat(QImage::Format_RGB32), placement.Covered};
    const QImage opaque = source.convertToFormat(QImage::Format_RGB32);

    // The toolkit's smooth scaling averages over each new pixel's area when
    // it shrinks and interpolates when it enlarges.
    const QImage scaled = placement.Scaled == opaque.size()
                              ? opaque
                              : opaque.scaled(placement.Scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage placed(picture, QImage::Format_RGB32);
    placed.fill(Qt::black);
    QPainter painter(&placed);
    painter.drawImage(placement.Offset, scaled);
    painter.end();
    return {placed, placement.Covered};
}

} // namespace qw
