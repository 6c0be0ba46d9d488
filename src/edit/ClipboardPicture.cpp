#include "edit/ClipboardPicture.h"

#include "core/OpaqueImage.h"
#include "core/PixelModel.h"
#include "core/CellMatcher.h"

#include <QMimeData>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace qw {
namespace {

// Width and height, then the pixels row by row, all 32-bit little-endian;
// then what the copy's pixel values mean: its document's kind and both
// register tables.
constexpr qsizetype HeaderBytes = 8;
constexpr qsizetype SourceBytes = 1 + 16 + 16;
// Larger than any picture; a bound on what a foreign writer may claim.
constexpr std::uint32_t LargestSide = 4096;

// A copy as it travels: its pixels, and the kind and registers that give
// their values the colours they were copied in.
struct OwnCopy {
    PictureBitmap Picture;
    PictureType Type;
    std::array<std::uint8_t, 16> Colors1;
    std::array<std::uint8_t, 16> Colors2;
};

QByteArray Encode(const PictureBitmap& picture, const DocumentRecord& source)
{
    const qsizetype pixelBytes = 4 * static_cast<qsizetype>(picture.pixels().size());
    QByteArray bytes(HeaderBytes + pixelBytes + SourceBytes, Qt::Uninitialized);
    char* out = bytes.data();
    qToLittleEndian<std::uint32_t>(picture.width(), out);
    qToLittleEndian<std::uint32_t>(picture.height(), out + 4);
    qToLittleEndian<std::uint32_t>(picture.pixels().data(), picture.pixels().size(), out + HeaderBytes);
    char* tail = out + HeaderBytes + pixelBytes;
    tail[0] = static_cast<char>(source.Type);
    std::copy(source.Colors1.begin(), source.Colors1.end(), tail + 1);
    std::copy(source.Colors2.begin(), source.Colors2.end(), tail + 17);
    return bytes;
}

std::optional<OwnCopy> Decode(const QByteArray& bytes)
{
    if (bytes.size() < HeaderBytes)
        return std::nullopt;
    const auto width = qFromLittleEndian<std::uint32_t>(bytes.constData());
    const auto height = qFromLittleEndian<std::uint32_t>(bytes.constData() + 4);
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide || width % 2 != 0)
        return std::nullopt;
    const qsizetype pixelBytes = 4 * static_cast<qsizetype>(width) * height;
    if (bytes.size() != HeaderBytes + pixelBytes + SourceBytes)
        return std::nullopt;
    OwnCopy copy{PictureBitmap(static_cast<int>(width), static_cast<int>(height)), {}, {}, {}};
    qFromLittleEndian<std::uint32_t>(bytes.constData() + HeaderBytes, copy.Picture.pixels().size(),
                                     copy.Picture.pixels().data());
    const auto* tail = reinterpret_cast<const std::uint8_t*>(bytes.constData() + HeaderBytes + pixelBytes);
    copy.Type = static_cast<PictureType>(tail[0]);
    std::copy_n(tail + 1, 16, copy.Colors1.begin());
    std::copy_n(tail + 17, 16, copy.Colors2.begin());
    return copy;
}

// Whether the target shows every pixel value in the colour the copy's own
// document showed it in: the same kind with the same registers.
bool ShowsTheSameColours(const OwnCopy& copy, const DocumentRecord& target)
{
    return copy.Type == target.Type && copy.Colors1 == target.Colors1 && copy.Colors2 == target.Colors2;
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

std::unique_ptr<QMimeData> ClipboardData(const PictureBitmap& picture, const DocumentRecord& source)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(PictureMimeType, Encode(picture, source));
    data->setImageData(OpaqueImage(picture));
    return data;
}

bool HoldsPicture(const QMimeData& data) { return data.hasFormat(PictureMimeType) || data.hasImage(); }

std::optional<PictureBitmap> PictureToPaste(const QMimeData& data, const Canvas& target)
{
    if (data.hasFormat(PictureMimeType))
        if (std::optional<OwnCopy> own = Decode(data.data(PictureMimeType))) {
            // Values mean other colours in a document of another kind or with
            // other registers: there the copy lands as it looked.
            if (ShowsTheSameColours(*own, target.Doc))
                return std::move(own->Picture);
            return Matched(OpaqueImage(own->Picture), target);
        }
    if (!data.hasImage())
        return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (image.isNull())
        return std::nullopt;
    return Matched(image, target);
}

} // namespace qw
