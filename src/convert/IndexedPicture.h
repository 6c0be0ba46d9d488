#pragma once

#include "core/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qw {

// A PC picture with one palette index per pixel, as the import reads it.
struct IndexedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Indices; // row after row, top row first
    std::vector<Color> Palette;        // the entries the file has (1..256)
};

inline constexpr const char* OnlyEightBitsMessage = "Only 8 Bits Per Pixel !";

// Pictures with more pixels than this are refused before anything is
// allocated for them: an indexed picture for the import is a few hundred
// pixels wide, and a hostile header must not cost gigabytes.
inline constexpr long long MaxIndexedPixels = 4096LL * 4096LL;

inline bool IsTooLargeToImport(long long width, long long height)
{
    return width > MaxIndexedPixels || height > MaxIndexedPixels || width * height > MaxIndexedPixels;
}

// A picture, or why there is none: OnlyEightBitsMessage for a file that is
// not 8 bits per pixel, otherwise a reason it could not be decoded.
struct IndexedLoad {
    std::optional<IndexedPicture> Picture;
    std::string Message;
};

// Windows bitmaps of 8 bits per pixel (uncompressed or run-length coded).
IndexedLoad ReadIndexedBmp(std::span<const std::uint8_t> bytes);

// PNG pictures of 8 bits per pixel: with a palette, or grey levels, which
// get a grey ramp as their palette.
IndexedLoad ReadIndexedPng(std::span<const std::uint8_t> bytes);

// The first image of a GIF file, with its own colour table or else the
// file's global one; later frames are not read. An image whose data is
// damaged or cut short is refused, not filled in.
IndexedLoad ReadIndexedGif(std::span<const std::uint8_t> bytes);

} // namespace qw
