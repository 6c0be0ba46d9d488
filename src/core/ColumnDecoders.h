#pragma once

#include "core/PictureKind.h"

#include <cstdint>

namespace qw {
namespace decoding {

inline int TwoBitField(std::uint8_t byte, int k) { return byte >> (6 - 2 * k) & 3; }

// Nibble of the two-column pixel that covers column k of a byte's four columns.
inline int HalfNibble(std::uint8_t byte, int k) { return k < 2 ? byte >> 4 : byte & 15; }

// The value of column k of the four columns covered by byte pair (a, b);
// previous is the first layer's byte before a (0 at the start of a line).
using ColumnValue = int (*)(std::uint8_t a, std::uint8_t b, std::uint8_t previous, int k);

// Painting each column as it is decoded, rather than collecting the values
// of a line first, keeps the render as fast as the decoding itself.
template <ColumnValue value>
void DecodeLine(const std::uint8_t* first, const std::uint8_t* second, int bytes, const PixelsByValue& pixels,
                PictureBitmap::Pixel* out)
{
    std::uint8_t previous = 0;
    for (int i = 0; i < bytes; ++i) {
        // Read once: the stores below could alias the layers as far as the compiler knows.
        const std::uint8_t a = first[i];
        const std::uint8_t b = second[i];
        for (int k = 0; k < 4; ++k) {
            out[0] = out[1] = pixels[static_cast<std::uint8_t>(value(a, b, previous, k))];
            out += 2;
        }
        previous = a;
    }
}

inline int TwoBit(std::uint8_t a, std::uint8_t, std::uint8_t, int k) { return TwoBitField(a, k) << 4; }
inline int TwoBitPair(std::uint8_t a, std::uint8_t b, std::uint8_t, int k)
{
    return TwoBitField(a, k) << 4 | TwoBitField(b, k);
}
inline int Mixed(std::uint8_t a, std::uint8_t b, std::uint8_t, int k) { return TwoBitField(a, k) << 4 | HalfNibble(b, k); }
inline int LowNibble(std::uint8_t a, std::uint8_t, std::uint8_t, int k) { return HalfNibble(a, k); }
inline int HighNibble(std::uint8_t a, std::uint8_t, std::uint8_t, int k) { return HalfNibble(a, k) << 4; }
inline int NibblePair(std::uint8_t a, std::uint8_t b, std::uint8_t, int k)
{
    return HalfNibble(b, k) << 4 | HalfNibble(a, k);
}

// The first layer's pixels sit one column right of the second's: column 0
// shows the low nibble of the byte before.
inline int Shifted(std::uint8_t a, std::uint8_t b, std::uint8_t previous, int k)
{
    const int first = k == 0 ? previous & 15 : k == 3 ? a & 15 : a >> 4;
    return first << 4 | HalfNibble(b, k);
}

} // namespace decoding

// The column decoders of the picture kinds (see ColumnDecoder).
inline constexpr ColumnDecoder DecodeTwoBitColumns = decoding::DecodeLine<decoding::TwoBit>;         // MIC
inline constexpr ColumnDecoder DecodeTwoBitPairColumns = decoding::DecodeLine<decoding::TwoBitPair>; // INP, QWF, RAW, MCP
inline constexpr ColumnDecoder DecodeMixedColumns = decoding::DecodeLine<decoding::Mixed>;           // CIN
inline constexpr ColumnDecoder DecodeShiftedColumns = decoding::DecodeLine<decoding::Shifted>;       // HIP, RIP
inline constexpr ColumnDecoder DecodeLowNibbleColumns = decoding::DecodeLine<decoding::LowNibble>;   // GR9, G11
inline constexpr ColumnDecoder DecodeHighNibbleColumns = decoding::DecodeLine<decoding::HighNibble>; // G10
inline constexpr ColumnDecoder DecodeNibblePairColumns = decoding::DecodeLine<decoding::NibblePair>; // PLM, PZM

} // namespace qw
