// BMP and PNG pictures of 8 bits per pixel. The toolkit decodes them, but it
// also turns 1- and 4-bit files into 8-bit images, so the bit depth is taken
// from the file's own header first.
#include "convert/IndexedPicture.h"

#include "convert/BmpHeader.h"

#include <QByteArray>
#include <QImage>

#include <algorithm>

namespace qw {
namespace {

IndexedLoad Refusal(std::string message)
{
    IndexedLoad load;
    load.Message = std::move(message);
    return load;
}

unsigned BigEndian32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | bytes[offset + i];
    return value;
}

// The indices and palette of a decoded 8-bit image: an indexed image keeps
// its colour table, a grey one gets the ramp its levels stand for.
IndexedLoad FromDecodedImage(const QImage& image, const char* kind)
{
    const bool indexed = image.format() == QImage::Format_Indexed8;
    if (!indexed && image.format() != QImage::Format_Grayscale8)
        return Refusal(std::string("cannot decode this ") + kind + " picture");
    IndexedPicture picture;
    picture.Width = image.width();
    picture.Height = image.height();
    picture.Indices.reserve(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
    for (int y = 0; y < picture.Height; ++y) {
        const uchar* row = image.constScanLine(y);
        picture.Indices.insert(picture.Indices.end(), row, row + picture.Width);
    }
    if (indexed) {
        for (QRgb entry : image.colorTable())
            picture.Palette.push_back(MakeColor(qRed(entry), qGreen(entry), qBlue(entry)));
    } else {
        for (int level = 0; level < 256; ++level)
            picture.Palette.push_back(MakeColor(level, level, level));
    }
    if (picture.Palette.empty())
        return Refusal(std::string("the ") + kind + " picture has no palette");
    IndexedLoad load;
    load.Picture = std::move(picture);
    return load;
}

IndexedLoad Decode(std::span<const std::uint8_t> bytes, const char* format, const char* kind)
{
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size()));
    const QImage image = QImage::fromData(data, format);
    if (image.isNull())
        return Refusal(std::string("cannot decode this ") + kind + " picture");
    return FromDecodedImage(image, kind);
}

// ---- PNG ----------------------------------------------------------------

constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::size_t PngHeaderEnd = 26; // signature, chunk length and name, size, bit depth, colour type
constexpr int PngGrey = 0;
constexpr int PngPalette = 3;

} // namespace

IndexedLoad ReadIndexedBmp(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return Refusal("not a Windows bitmap");
    const std::optional<BmpFacts> facts = ReadBmpFacts(bytes);
    if (!facts)
        return Refusal("the bitmap header is cut short");
    if (facts->BitsPerPixel != 8)
        return Refusal(OnlyEightBitsMessage);
    if (IsTooLargeToImport(facts->Width, facts->Height))
        return Refusal("the bitmap is too large to import");
    return Decode(bytes, "BMP", "bitmap");
}

IndexedLoad ReadIndexedPng(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < PngHeaderEnd || !std::equal(std::begin(PngSignature), std::end(PngSignature), bytes.begin()))
        return Refusal("not a PNG picture");
    const int bitDepth = bytes[24];
    const int colorType = bytes[25];
    if (bitDepth != 8 || (colorType != PngPalette && colorType != PngGrey))
        return Refusal(OnlyEightBitsMessage);
    if (IsTooLargeToImport(BigEndian32(bytes, 16), BigEndian32(bytes, 20)))
        return Refusal("the PNG picture is too large to import");
    return Decode(bytes, "PNG", "PNG");
}

} // namespace qw
