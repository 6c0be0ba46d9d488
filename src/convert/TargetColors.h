#pragma once

#include "convert/Dithering.h"
#include "core/Color.h"

#include <array>
#include <cstdint>
#include <unordered_set>

namespace qw {

// The colours a remapped PC picture may use, per Atari picture type. Two-layer
// types show the blend of two Atari colours, so their slots are blends.

using AtariValue = std::uint8_t;            // an Atari colour value (hue << 4 | luminance)
using RegisterStrip = std::array<AtariValue, 16>;
using RegisterIndexes = std::array<std::uint8_t, 16>; // ColorList index per register cell
using TargetSlots = std::array<Color, 256>;

inline constexpr int ColorListCapacity = 256;

// The distinct colours of a source picture in order of first appearance (rows
// from the top, each from the left). Entries from `count` on repeat entry 0,
// the colour of the top left pixel.
struct ColorList {
    std::array<Color, ColorListCapacity> colors{};
    int count = 1;
};

// Collects a ColorList from colours in reading order. Colours beyond the
// 256th distinct one are not recorded; no colour at all gives one black entry.
class ColorListBuilder {
public:
    // False once the list is full: the rest of a picture cannot change it.
    bool add(Color color);
    ColorList finish() const;

private:
    ColorList list_{{}, 0};
    std::unordered_set<Color> seen_;
};

ColorList BuildColorList(const ColorPicture& source);

// The Atari colour value whose palette colour is nearest (squared RGB
// distance); the highest value wins a tie.
AtariValue AverageColorAtari(Color color, const AtariColors& palette);

// The slot nearest to the colour (squared RGB distance); the highest slot
// wins a tie, so a colour shared by several slots lands on the last of them.
int NearestTargetSlot(Color color, const TargetSlots& slots);

// The colour a two-layer picture shows for Atari values a and b: the channel
// average of their palette colours, rounded down.
Color Blend(AtariValue a, AtariValue b, const AtariColors& palette);

// The target types in the order the remap dialog lists them.
enum class RemapTarget { Mic, Inp, G10, Raw, Hip, Cin, Rip, Pzm };
inline constexpr int RemapTargetCount = 8;

// Lines of the picture the remap produces for the type.
int RemapOutputHeight(RemapTarget type);

// The register values of both strips: the Atari value nearest to each
// assigned ColorList colour, with an even luminance except in G10. Cells the
// type keeps fixed (r0 of INP, RAW, CIN and RIP; s0 of RAW) are 0.
struct RegisterValues {
    RegisterStrip first{};  // r0..r15
    RegisterStrip second{}; // s0..s15, used by RAW only
};
RegisterValues MakeRegisterValues(RemapTarget type, const ColorList& list, const RegisterIndexes& firstStrip,
                                  const RegisterIndexes& secondStrip, const AtariColors& palette);

// All 256 slots of the type: its colours where it has them, its filler in the
// slots it does not use.
TargetSlots TargetColors(RemapTarget type, const RegisterValues& registers, const AtariColors& palette);

} // namespace qw
