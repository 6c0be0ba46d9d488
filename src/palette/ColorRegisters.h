#pragma once

#include "core/Color.h"
#include "core/DocumentRecord.h"

#include <QString>

#include <cstdint>

namespace qw {

// The registers Edit Palette offers for a picture: the first strip holds
// registers 0 .. First - 1 of Colors1, the second (RAW and MCP only)
// registers 0 .. Second - 1 of Colors2. A picture type whose colour grid
// says more than its registers (every one but MIC and G10) also shows the
// grid between the strips.
struct RegisterStrips {
    int First = 0;
    int Second = 0;
    bool ShowsGrid = false;
    // The first register that can be chosen: CIN's register 0 is not the
    // picture's to change.
    int FirstChoosable = 0;
};
RegisterStrips RegisterStripsOf(const DocumentRecord& doc);

// A register as the Color dialog names it: 0 .. 15 for Colors1[n], 128 + n
// for Colors2[n].
inline constexpr std::uint8_t SecondTableSlot = 128;
std::uint8_t& RegisterAt(DocumentRecord& doc, std::uint8_t slot);
std::uint8_t RegisterAt(const DocumentRecord& doc, std::uint8_t slot);

// The registers hold even luminances only; an odd one read from a file is
// offered, and stored back, as the even one below it.
constexpr std::uint8_t EvenLuminance(std::uint8_t value) { return value & 0xFE; }

// What the "Color" group says about an Atari colour value.
struct ColorValueTexts {
    QString Red, Green, Blue; // the channels of its colour, in decimal
    QString Gtia;             // the value in decimal
    QString GtiaHex;          // "$94"
};
ColorValueTexts DescribeColorValue(const AtariColors& palette, std::uint8_t value);

} // namespace qw
