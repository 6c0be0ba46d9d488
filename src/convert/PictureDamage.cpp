#include "convert/PictureDamage.h"

#include "convert/BmpHeader.h"
#include "convert/GifFile.h"

#include <optional>

namespace qw {
namespace {

// ---- BMP ----------------------------------------------------------------

bool IsBmp(std::span<const std::uint8_t> bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

bool BmpIsCutShort(std::span<const std::uint8_t> bytes)
{
    const std::optional<BmpFacts> facts = ReadBmpFacts(bytes);
    if (!facts)
        return true;
    if (facts->DataOffset > bytes.size())
        return true;
    const std::uint64_t available = bytes.size() - facts->DataOffset;
    if (facts->Compression == BmpUncompressed || facts->Compression == BmpBitFields) {
        const std::uint64_t rowBytes = (facts->Width * facts->BitsPerPixel + 31) / 32 * 4; // rows padded to four bytes
        // Compared by division: a hostile header's product would overflow.
        return rowBytes != 0 && facts->Height > available / rowBytes;
    }
    if (facts->Compression == BmpRunLength8 || facts->Compression == BmpRunLength4)
        return facts->DeclaredSize > available; // the coded length, when the writer gave it
    return false;
}

// ---- GIF ----------------------------------------------------------------

bool IsGif(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 3 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F';
}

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
