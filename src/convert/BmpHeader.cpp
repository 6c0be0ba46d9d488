#include "convert/BmpHeader.h"

#include <cstdlib>

namespace qw {
namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12; // the oldest header, with 16-bit sizes
constexpr std::size_t InfoHeaderEnd = FileHeaderSize + 16;  // up to the bit depth
constexpr std::size_t SizeFieldsEnd = FileHeaderSize + 24;  // up to the declared data size

std::uint64_t Magnitude(std::uint32_t value)
{
    return static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(value)));
}

} // namespace

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[offset + static_cast<std::size_t>(i)];
    return value;
}

std::optional<BmpFacts> ReadBmpFacts(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < FileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    BmpFacts facts;
    facts.DataOffset = LittleEndian(bytes, 10, 4);
    const std::uint32_t headerSize = LittleEndian(bytes, FileHeaderSize, 4);
    if (headerSize == CoreHeaderSize) {
        if (bytes.size() < FileHeaderSize + CoreHeaderSize)
            return std::nullopt;
        facts.Width = LittleEndian(bytes, 18, 2);
        facts.Height = LittleEndian(bytes, 20, 2);
        facts.BitsPerPixel = LittleEndian(bytes, 24, 2);
        return facts;
    }
    if (bytes.size() < InfoHeaderEnd)
        return std::nullopt;
    // Both sizes are signed; a negative height marks rows stored top down.
    facts.Width = Magnitude(LittleEndian(bytes, 18, 4));
    facts.Height = Magnitude(LittleEndian(bytes, 22, 4));
    facts.BitsPerPixel = LittleEndian(bytes, 28, 2);
    if (bytes.size() >= SizeFieldsEnd) {
        facts.Compression = LittleEndian(bytes, 30, 4);
        facts.DeclaredSize = LittleEndian(bytes, 34, 4);
    }
    return facts;
}

} // namespace qw
