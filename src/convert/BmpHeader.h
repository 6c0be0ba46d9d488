#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace qw {

// What the headers of a Windows bitmap say about its pixels, as the import
// and the check for cut-short files need it.
struct BmpFacts {
    std::uint64_t DataOffset = 0; // where the pixel data starts in the file
    std::uint64_t Width = 0;
    std::uint64_t Height = 0;    // without its sign, which only tells the row order
    std::uint32_t BitsPerPixel = 0;
    std::uint32_t Compression = 0;  // 0 for none; the oldest header has no field
    std::uint64_t DeclaredSize = 0; // the pixel data's size as the header gives it, 0 when it does not
};

inline constexpr std::uint32_t BmpUncompressed = 0;
inline constexpr std::uint32_t BmpRunLength8 = 1;
inline constexpr std::uint32_t BmpRunLength4 = 2;
inline constexpr std::uint32_t BmpBitFields = 3;

// Nothing when the file is not a bitmap or too short to hold these facts.
std::optional<BmpFacts> ReadBmpFacts(std::span<const std::uint8_t> bytes);

// Little-endian unsigned number of size bytes at offset; the caller checks the bounds.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, int size);

} // namespace qw
