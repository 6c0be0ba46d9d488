/*
 * Builds the colours a remap may choose from: the distinct colours of a source, the Atari values
 * nearest to them, and the 256 target slots of each picture type. ColorListBuilder collects the
 * colours, and MakeRegisterValues turns a ColorList and two index strips into register values.
 * TargetColors then fills the slots from those values, using blends for the two-layer types. Every
 * nearest search goes through NearestEntry, which favours the later entry on a tie.
 */
#include "convert/TargetColors.h"


namespace qw {
namespace {

constexpr Color Black = MakeColor(0, 0, 0);

int SquaredDistance(Color a, Color b)
{
    const int red = RedOf(a) - RedOf(b);
    const int green = GreenOf(a) - GreenOf(b);
    const int blue = BlueOf(a) - BlueOf(b);
    return red * red + green * green + blue * blue;
}

// Index of the nearest entry; `<=` lets a later entry at equal distance win.
int NearestEntry(Color color, const std::array<Color, 256>& entries)
{
    int best = 0;
    // Because `<=` lets a later entry win, 256 equal entries give 255, not 0.
    int bestDistance = SquaredDistance(color, entries[0]);
    for (int i = 1; i < 256; ++i) {
        const int distance = SquaredDistance(color, entries[i]);
        if (distance <= bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// The layer pairs (a, b) of InterPainter's nine colours; slot 16a + b shows
// blend(c_b, c_a).
constexpr int InpPairs[9][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};

void FillInp(TargetSlots& slots, const RegisterStrip& r, const AtariColors& palette)
{
    // Only the nine listed pairs are written, e.g. pair (2, 3) sets slot 35 to Blend(r[3], r[2]);
    // every other slot keeps the black filler.
    for (const auto& [a, b] : InpPairs)
        slots[16 * a + b] = Blend(r[b], r[a], palette);
}

// Grey levels of hue 0: pairs of even and odd luminances in both layers.
void FillHip(TargetSlots& slots, const AtariColors& palette)
{
    // Each k fills slots 16k to 16k+3 from values 2k to 2k+2, e.g. k = 6 uses values 12, 13 and 14
    // in slots 96 to 99.
    for (int k = 0; k <= 6; ++k) {
        const auto even = static_cast<AtariValue>(2 * k);
        slots[16 * k] = Blend(even, even, palette);
        slots[16 * k + 1] = Blend(even, even + 1, palette);
        slots[16 * k + 2] = Blend(even, even + 2, palette);
        slots[16 * k + 3] = Blend(even + 2, even + 1, palette);
    }
    // Row 7 holds only the two pairs at the top luminances, in slots 112 and 113.
    slots[112] = Blend(14, 14, palette);
    slots[113] = Blend(14, 15, palette);
}

bool HasFixedFirstRegister(RemapTarget type)
{
    return type == RemapTarget::Inp || type == RemapTarget::Raw || type == RemapTarget::Cin ||
           type == RemapTarget::Rip;
}

RegisterStrip StripValues(const ColorList& list, const RegisterIndexes& indexes, bool keepBit0,
                          const AtariColors& palette)
{
    RegisterStrip strip{};
    for (std::size_t i = 0; i < strip.size(); ++i) {
        const AtariValue value = AverageColorAtari(list.colors[indexes[i]], palette);
        // Clearing bit 0 makes the luminance even, e.g. 0x37 becomes 0x36.
        strip[i] = keepBit0 ? value : static_cast<AtariValue>(value & 0xFE);
    }
    return strip;
}

} // namespace

bool ColorListBuilder::add(Color color)
{
    // A duplicate, or any colour once the list is full, is skipped; the short-circuit stops the
    // seen set from growing after that.
    if (list_.count < ColorListCapacity && seen_.insert(color).second)
        list_.colors[list_.count++] = color;
    // The call that stores the 256th distinct colour already returns false.
    return list_.count < ColorListCapacity;
}

ColorList ColorListBuilder::finish() const
{
    ColorList list = list_;
    if (list.count == 0) {
        list.colors[0] = Black;
        list.count = 1;
    }
    // Padding with entry 0 lets a register index past count still read the first colour.
    for (int i = list.count; i < ColorListCapacity; ++i)
        list.colors[i] = list.colors[0];
    return list;
}

ColorList BuildColorList(const ColorPicture& source)
{
    ColorListBuilder builder;
    for (const Color color : source.pixels)
        if (!builder.add(color))
            break;
    return builder.finish();
}

AtariValue AverageColorAtari(Color color, const AtariColors& palette)
{
    return static_cast<AtariValue>(NearestEntry(color, palette));
}

int NearestTargetSlot(Color color, const TargetSlots& slots)
{
    return NearestEntry(color, slots);
}

Color Blend(AtariValue a, AtariValue b, const AtariColors& palette)
{
    const Color first = palette[a];
    const Color second = palette[b];
    // Each channel is averaged by integer division, e.g. red 101 and 50 give 75.
    return MakeColor((RedOf(first) + RedOf(second)) / 2, (GreenOf(first) + GreenOf(second)) / 2,
                     (BlueOf(first) + BlueOf(second)) / 2);
}

int RemapOutputHeight(RemapTarget type)
{
    // Every type not named here (MIC, G10, RAW, CIN and PZM) has 192 lines.
    switch (type) {
    case RemapTarget::Inp:
    case RemapTarget::Hip:
        return 200;
    case RemapTarget::Rip:
        return 238;
    default:
        return 192;
    }
}

RegisterValues MakeRegisterValues(RemapTarget type, const ColorList& list, const RegisterIndexes& firstStrip,
                                  const RegisterIndexes& secondStrip, const AtariColors& palette)
{
    // Only G10 keeps odd luminances; StripValues makes every other type's registers even.
    const bool keepBit0 = type == RemapTarget::G10;
    RegisterValues values{StripValues(list, firstStrip, keepBit0, palette),
                          StripValues(list, secondStrip, keepBit0, palette)};
    // The fixed cells are set to 0 after the lookup, whatever colour their indexes point at.
    if (HasFixedFirstRegister(type))
        values.first[0] = 0;
    if (type == RemapTarget::Raw)
        values.second[0] = 0;
    return values;
}

TargetSlots TargetColors(RemapTarget type, const RegisterValues& registers, const AtariColors& palette)
{
    const RegisterStrip& r = registers.first;
    const RegisterStrip& s = registers.second;
    TargetSlots slots;
    const bool registerFiller = type == RemapTarget::Mic || type == RemapTarget::G10;
    // MIC and G10 fill unused slots with register 0's colour, every other type with black.
    slots.fill(registerFiller ? palette[r[0]] : Black);

    switch (type) {
    case RemapTarget::Mic:
    case RemapTarget::G10: {
        // MIC uses slots 0 to 3, G10 slots 0 to 8.
        const int registerCount = type == RemapTarget::Mic ? 4 : 9;
        for (int i = 0; i < registerCount; ++i)
            slots[i] = palette[r[i]];
        break;
    }
    case RemapTarget::Inp:
        FillInp(slots, r, palette);
        break;
    case RemapTarget::Raw:
        // Slot 16i + j blends r[j] with s[i] for i and j below 4, e.g. slot 33 is Blend(r[1],
        // s[2]).
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                slots[16 * i + j] = Blend(r[j], s[i], palette);
        break;
    case RemapTarget::Hip:
        FillHip(slots, palette);
        break;
    case RemapTarget::Cin:
        // Row i pairs r0 to r3 with value 16i, so within a row only the register changes.
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 4; ++j)
                slots[16 * i + j] = Blend(r[j], static_cast<AtariValue>(16 * i), palette);
        break;
    case RemapTarget::Rip:
        // Rows pair values 0 to 15 with r0 to r8, so slots 16i+9 to 16i+15 keep the black filler.
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 9; ++j)
                slots[16 * i + j] = Blend(r[j], static_cast<AtariValue>(i), palette);
        break;
    // All 256 slots are written, with j from 0 to 15 and 16i from 0 to 240, so no filler remains.
    case RemapTarget::Pzm:
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 16; ++j)
                slots[16 * i + j] = Blend(static_cast<AtariValue>(j), static_cast<AtariValue>(16 * i), palette);
        break;
    }
    return slots;
}

} // namespace qw
