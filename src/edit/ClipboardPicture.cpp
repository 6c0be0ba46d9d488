#include "edit/ClipboardPicture.h"

#include "edit/MatchColor.h"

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
    ColorMatcher matcher(target);
    PictureBitmap picture((opaque.width() + 1) & ~1, opaque.height());
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        PictureBitmap::Pixel* out = picture.row(y);
        for (int x = 0; x < opaque.width(); x += 2) {
            const std::uint8_t value = matcher.MatchColor(MakeColor(qRed(in[x]), qGreen(in[x]), qBlue(in[x])));
            out[x] = out[x + 1] = PictureBitmap::MakePixel(target.colorOf(value), value);
        }
    }
    return picture;
}

} // namespace

QImage OpaqueImage(const PictureBitmap& picture)
{
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const PictureBitmap::Pixel* in = picture.row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The bitmap's blue, green, red bytes are an RGB32 pixel's, below its alpha.
        for (int x = 0; x < picture.width(); ++x)
            out[x] = in[x] | 0xFF000000u;
    }
    return image;
}

std::unique_ptr<QMimeData> ClipboardData(const PictureBitmap& picture)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(PictureMimeType, Encode(picture));
    data->setImageData(OpaqueImage(picture));
    return data;
}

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
