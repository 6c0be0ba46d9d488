#include "convert/PictureDamage.h"

#include "convert/GifBlocks.h"

#include <cstdlib>

namespace qw {
namespace {

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[offset + static_cast<std::size_t>(i)];
    return value;
}

// ---- BMP ----------------------------------------------------------------

constexpr std::size_t BmpFileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t Uncompressed = 0;
constexpr std::uint32_t RunLength8 = 1;
constexpr std::uint32_t RunLength4 = 2;
constexpr std::uint32_t BitFields = 3;

bool IsBmp(std::span<const std::uint8_t> bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

bool BmpIsCutShort(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < BmpFileHeaderSize + 4)
        return true;
    const std::uint64_t dataOffset = LittleEndian(bytes, 10, 4);
    const std::uint32_t headerSize = LittleEndian(bytes, BmpFileHeaderSize, 4);
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerPixel = 0;
    std::uint32_t compression = Uncompressed;
    std::uint64_t declaredSize = 0;
    if (headerSize == CoreHeaderSize) {
        if (bytes.size() < BmpFileHeaderSize + CoreHeaderSize)
            return true;
        width = LittleEndian(bytes, 18, 2);
        height = LittleEndian(bytes, 20, 2);
        bitsPerPixel = LittleEndian(bytes, 24, 2);
    } else {
        if (bytes.size() < BmpFileHeaderSize + 24)
            return true;
        // Signed sizes: a negative height marks rows stored top down.
        width = static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(LittleEndian(bytes, 18, 4))));
        height = static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(LittleEndian(bytes, 22, 4))));
        bitsPerPixel = LittleEndian(bytes, 28, 2);
        compression = LittleEndian(bytes, 30, 4);
        declaredSize = LittleEndian(bytes, 34, 4);
    }
    std::uint64_t pixelBytes = 0;
    if (compression == Uncompressed || compression == BitFields)
        pixelBytes = (width * bitsPerPixel + 31) / 32 * 4 * height; // rows padded to four bytes
    else if (compression == RunLength8 || compression == RunLength4)
        pixelBytes = declaredSize; // the coded length, when the writer gave it
    return dataOffset + pixelBytes > bytes.size();
}

// ---- GIF ----------------------------------------------------------------

bool IsGif(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 3 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F';
}

bool GifIsCutShort(std::span<const std::uint8_t> bytes) { return ReadGifFirstImage(bytes).CutShort; }

// ---- JPEG ---------------------------------------------------------------

constexpr std::uint8_t MarkerStart = 0xFF;
constexpr std::uint8_t StartOfImage = 0xD8;
constexpr std::uint8_t EndOfImage = 0xD9;
constexpr std::uint8_t StartOfScan = 0xDA;

bool IsJpeg(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 3 && bytes[0] == MarkerStart && bytes[1] == StartOfImage && bytes[2] == MarkerStart;
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// The position after the scan data that starts at position: the next marker
// other than a restart or a stuffed zero, or the end of the file.
std::size_t SkipScanData(std::span<const std::uint8_t> bytes, std::size_t position)
{
    while (position + 1 < bytes.size()) {
        if (bytes[position] == MarkerStart && bytes[position + 1] != 0 && bytes[position + 1] != MarkerStart &&
            !StandsAlone(bytes[position + 1]))
            return position;
        ++position;
    }
    return bytes.size();
}

// Walks the segments from the start of the image to its end marker; the
// file is whole when that marker comes after scan data. Progressive files
// have several scans, with tables between them.
bool JpegIsCutShort(std::span<const std::uint8_t> bytes)
{
    std::size_t position = 2;
    bool scanned = false;
    while (position + 1 < bytes.size()) {
        if (bytes[position] != MarkerStart)
            return false; // not a structure this check understands: the decoder judges
        const std::uint8_t marker = bytes[position + 1];
        position += 2;
        if (marker == MarkerStart) {
            --position; // fill byte before a marker
            continue;
        }
        if (marker == EndOfImage)
            return !scanned;
        if (StandsAlone(marker))
            continue;
        if (position + 2 > bytes.size())
            return true;
        position += std::size_t{bytes[position]} << 8 | bytes[position + 1]; // the length counts itself
        if (marker == StartOfScan) {
            scanned = true;
            position = SkipScanData(bytes, position);
        }
    }
    return true;
}

} // namespace

bool IsCutShort(std::span<const std::uint8_t> bytes)
{
    if (IsBmp(bytes))
        return BmpIsCutShort(bytes);
    if (IsGif(bytes))
        return GifIsCutShort(bytes);
    if (IsJpeg(bytes))
        return JpegIsCutShort(bytes);
    return false;
}

} // namespace qw
