#include "edit/ClipboardPicture.h"

#include "core/OpaqueImage.h"
#include "core/PixelModel.h"
#include "core/CellMatcher.h"

#include <QMimeData>
#include <QtEndian>

namespace qw {
namespace {

// Width and height, then the pixels row by row, all 32-bit little-endian.
constexpr qsizetype HeaderBytes = 8;
// Larger than any picture; a bound on what a foreign writer may claim.
constexpr std::uint32_t LargestSide = 4096;

QByteArray Encode(const PictureBitmap& picture)
{
    QByteArray bytes(HeaderBytes + 4 * static_cast<qsizetype>(picture.pixels().size()), Qt::Uninitialized);
    char* out = bytes.data();
    qToLittleEndian<std::uint32_t>(picture.width(), out);
    qToLittleEndian<std::uint32_t>(picture.height(), out + 4);
    qToLittleEndian<std::uint32_t>(picture.pixels().data(), picture.pixels().size(), out + HeaderBytes);
    return bytes;
}

std::optional<PictureBitmap> Decode(const QByteArray& bytes)
{
    if (bytes.size() < HeaderBytes)
        return std::nullopt;
    const auto width = qFromLittleEndian<std::uint32_t>(bytes.constData());
    const auto height = qFromLittleEndian<std::uint32_t>(bytes.constData() + 4);
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide || width % 2 != 0 ||
        bytes.size() != HeaderBytes + 4 * static_cast<qsizetype>(width) * height)
        return std::nullopt;
    PictureBitmap picture(static_cast<int>(width), static_cast<int>(height));
    qFromLittleEndian<std::uint32_t>(bytes.constData() + HeaderBytes, picture.pixels().size(), picture.pixels().data());
    return picture;
}

// An image of another program, its width rounded up to whole picture columns.
PictureBitmap Matched(const QImage& image, const Canvas& target)
{
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    CellMatcher matcher(target);
    PictureBitmap picture((opaque.width() + 1) & ~1, opaque.height());
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < opaque.width(); x += 2) {
            const std::uint8_t value = matcher.PixelValue(MakeColor(qRed(in[x]), qGreen(in[x]), qBlue(in[x])));
            PutColumn(picture, x, y, target.colorOf(value), value);
        }
    }
    return picture;
}

} // namespace

std::unique_ptr<QMimeData> ClipboardData(const PictureBitmap& picture)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(PictureMimeType, Encode(picture));
    data->setImageData(OpaqueImage(picture));
    return data;
}

bool HoldsPicture(const QMimeData& data) { return data.hasFormat(PictureMimeType) || data.hasImage(); }

std::optional<PictureBitmap> PictureToPaste(const QMimeData& data, const Canvas& target)
{
    if (data.hasFormat(PictureMimeType))
        if (std::optional<PictureBitmap> own = Decode(data.data(PictureMimeType)))
            return own;
    if (!data.hasImage())
        return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (image.isNull())
        return std::nullopt;
    return Matched(image, target);
}

} // namespace qw
