// The BMP and PNG encodings of an indexed picture; the GIF one is in
// IndexedGifEncoder.cpp.
#include "export/IndexedExport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace qw {
namespace {

constexpr int BmpHeaderBytes = 54;
constexpr int BmpColorTableBytes = 256 * 4;
constexpr int FastPngQuality = 80; // the toolkit's scale for deflate level 1

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> EncodeIndexedBmp(const IndexedPicture& picture)
{
    const auto width = static_cast<std::uint32_t>(picture.Width);
    const auto height = static_cast<std::uint32_t>(picture.Height);
    const std::uint32_t stride = (width + 3) & ~3u; // rows are padded to four bytes
    const std::uint32_t pixelOffset = BmpHeaderBytes + BmpColorTableBytes;
    const std::uint32_t pixelBytes = stride * height;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixelOffset + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    AppendLittleEndian(bytes, pixelOffset + pixelBytes, 4);
    AppendLittleEndian(bytes, 0, 4); // reserved
    AppendLittleEndian(bytes, pixelOffset, 4);
    AppendLittleEndian(bytes, 40, 4); // size of the information header
    AppendLittleEndian(bytes, width, 4);
    AppendLittleEndian(bytes, height, 4); // positive: the rows are stored bottom-up
    AppendLittleEndian(bytes, 1, 2);      // planes
    AppendLittleEndian(bytes, 8, 2);      // bits per pixel
    AppendLittleEndian(bytes, 0, 4);      // no compression
    AppendLittleEndian(bytes, pixelBytes, 4);
    AppendLittleEndian(bytes, 0, 4); // resolution
    AppendLittleEndian(bytes, 0, 4);
    AppendLittleEndian(bytes, 256, 4); // colours used
    AppendLittleEndian(bytes, 0, 4);   // important colours
    for (std::size_t entry = 0; entry < 256; ++entry) {
        const Color color = entry < picture.Palette.size() ? picture.Palette[entry] : 0;
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(BlueOf(color)), static_cast<std::uint8_t>(GreenOf(color)),
                                   static_cast<std::uint8_t>(RedOf(color)), 0});
    }
    for (std::uint32_t y = height; y-- > 0;) {
        const auto row = picture.Indices.begin() + static_cast<std::ptrdiff_t>(y * width);
        bytes.insert(bytes.end(), row, row + width);
        bytes.insert(bytes.end(), stride - width, 0);
    }
    return bytes;
}

std::vector<std::uint8_t> EncodeIndexedPng(const IndexedPicture& picture)
{
    QImage image(picture.Width, picture.Height, QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    QList<QRgb> table;
    for (const Color color : picture.Palette)
        table.push_back(qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
    image.setColorTable(table);
    for (int y = 0; y < picture.Height; ++y)
        std::copy_n(picture.Indices.begin() + static_cast<std::ptrdiff_t>(y) * picture.Width, picture.Width,
                    image.scanLine(y));

    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The writer's default deflate level takes two to three times as long
    // for files a tenth smaller; an export should not keep the user waiting.
    writer.setQuality(FastPngQuality);
    if (!writer.write(image))
        return {};
    return {encoded.begin(), encoded.end()};
}

} // namespace qw
