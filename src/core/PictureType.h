#pragma once

#include <cstdint>

namespace qw {

// The picture kinds of the editor. The numbers are shared with the viewer
// template of the executable export, so they must never be reordered.
enum PictureType : std::uint8_t {
    mic = 0,
    inp = 1,
    qwf = 2,
    raw = 3,
    mcp = 4,
    hip = 5,
    rip = 6,
    cin = 7,
    gr8 = 8, // reserved: nothing produces it
    gr9 = 9,
    g10 = 10,
    g11 = 11,
    plm = 12,
    pzm = 13,
};

// A reader reports a refused file by setting this value, which no picture kind has.
inline constexpr std::uint8_t RefusedPictureType = 14;
inline constexpr int PictureTypeCount = 14;

// What follows from the kind alone and is fixed once a document exists.
struct TypeGeometry {
    int ColorCount;
    int Height;        // rows of a picture of this kind
    int PixelWidth;    // bitmap pixels per Atari pixel at 100 %
    int PixelHeight;   // bitmap rows per Atari pixel at 100 %
    std::uint16_t XMask;
    std::uint16_t YMask;
    bool Interlaced;
};

} // namespace qw
