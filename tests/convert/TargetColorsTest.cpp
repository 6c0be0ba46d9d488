#include "convert/TargetColors.h"
#include "support/BuiltInPalette.h"
#include "support/Greys.h"
#include "palette/AtariPalette.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace qw::test {
namespace {

ColorPicture PictureOf(int width, int height, const std::vector<Color>& pixels)
{
    ColorPicture picture(width, height);
    picture.pixels = pixels;
    return picture;
}

// ---- ColorList ----

struct ColorListCase {
    const char* name;
    ColorPicture source;
    std::vector<Color> expectedColors;
};

TEST(TargetColorsColorList, DistinctColoursInOrderOfFirstAppearanceRestRepeatEntry0)
{
    const Color a = MakeColor(1, 2, 3), b = MakeColor(4, 5, 6), c = MakeColor(7, 8, 9), d = Grey(200);
    const std::vector<ColorListCase> cases = {
        {"rows from the top, each from the left", PictureOf(3, 2, {a, b, a, c, b, d}), {a, b, c, d}},
        {"one colour", PictureOf(2, 2, {c, c, c, c}), {c}},
        {"empty picture", ColorPicture(), {Grey(0)}},
    };
    for (const auto& testCase : cases) {
        const ColorList list = BuildColorList(testCase.source);
        const auto count = static_cast<int>(testCase.expectedColors.size());
        EXPECT_EQ(list.count, count) << testCase.name;
        for (int i = 0; i < ColorListCapacity; ++i)
            EXPECT_EQ(list.colors[i], i < count ? testCase.expectedColors[i] : testCase.expectedColors[0])
                << testCase.name << " entry " << i;
    }
}

TEST(TargetColorsColorList, KeepsOnlyTheFirst256DistinctColours)
{
    ColorPicture source(300, 2);
    for (int x = 0; x < 300; ++x) {
        source.set(x, 0, Grey(0) + static_cast<Color>(x + 1)); // red 1..255, then green carries
        source.set(x, 1, Grey(0));                               // black first appears after the cap
    }
    const ColorList list = BuildColorList(source);
    EXPECT_EQ(list.count, 256);
    EXPECT_EQ(list.colors[0], source.at(0, 0));
    EXPECT_EQ(list.colors[255], source.at(255, 0));
}

// ---- AverageColorAtari and NearestTargetSlot ----

TEST(TargetColorsAverageColorAtari, ExactEntriesMapToThemselvesInTheBuiltInPalette)
{
    // The built-in palette has no two equal entries, so every one is its own match.
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(AverageColorAtari(BuiltIn()[value], BuiltIn()), value) << value;
}

TEST(TargetColorsAverageColorAtari, TiesGoToTheHighestValue)
{
    // Grey 66 lies halfway between entries 1 (grey 59) and 2 (grey 73).
    ASSERT_EQ(BuiltIn()[1], Grey(59));
    ASSERT_EQ(BuiltIn()[2], Grey(73));
    EXPECT_EQ(AverageColorAtari(Grey(66), BuiltIn()), 2);
    EXPECT_EQ(AverageColorAtari(Grey(65), BuiltIn()), 1);

    AtariColors twoBlacks;
    twoBlacks.fill(Grey(255));
    twoBlacks[0] = twoBlacks[5] = Grey(0);
    EXPECT_EQ(AverageColorAtari(Grey(0), twoBlacks), 5);
    EXPECT_EQ(AverageColorAtari(Grey(255), twoBlacks), 255);
}

TEST(TargetColorsNearestTargetSlot, ExactColourWinsAndTiesGoToTheHighestSlot)
{
    TargetSlots slots;
    slots.fill(Grey(0));
    slots[3] = Grey(100);
    slots[7] = Grey(120);
    slots[150] = Grey(100);
    EXPECT_EQ(NearestTargetSlot(Grey(120), slots), 7);
    EXPECT_EQ(NearestTargetSlot(Grey(115), slots), 7);   // nearer beats higher
    EXPECT_EQ(NearestTargetSlot(Grey(100), slots), 150); // shared by slots 3 and 150
    EXPECT_EQ(NearestTargetSlot(Grey(110), slots), 150); // halfway between 100 and 120
    EXPECT_EQ(NearestTargetSlot(Grey(20), slots), 255);  // the filler fills everything else
}

// ---- Blend ----

TEST(TargetColorsBlend, AveragesEachChannelRoundingDown)
{
    ASSERT_EQ(BuiltIn()[0x14], MakeColor(148, 91, 24));
    ASSERT_EQ(BuiltIn()[0x22], MakeColor(133, 48, 37));
    EXPECT_EQ(Blend(0x14, 0x22, BuiltIn()), MakeColor(140, 69, 30));
    EXPECT_EQ(Blend(0x22, 0x14, BuiltIn()), MakeColor(140, 69, 30));
    EXPECT_EQ(Blend(0x14, 0x14, BuiltIn()), BuiltIn()[0x14]);
}

// ---- Register values ----

TEST(TargetColorsRegisterValues, EvenLuminanceExceptG10AndFixedCellsAreZero)
{
    // Source colours that are exact odd-luminance palette entries.
    const std::vector<Color> colours = {BuiltIn()[0x35], BuiltIn()[0x87], BuiltIn()[0xC3], BuiltIn()[0x1F]};
    const ColorList list = BuildColorList(PictureOf(4, 1, colours));
    RegisterIndexes first{};
    RegisterIndexes second{};
    for (int i = 0; i < 16; ++i) {
        first[i] = static_cast<std::uint8_t>(i % 4);
        second[i] = static_cast<std::uint8_t>(3 - i % 4);
    }

    struct Case {
        RemapTarget type;
        RegisterStrip firstHead;  // r0..r3
        RegisterStrip secondHead; // s0..s3
    };
    const std::vector<Case> cases = {
        {RemapTarget::Mic, {0x34, 0x86, 0xC2, 0x1E}, {0x1E, 0xC2, 0x86, 0x34}},
        {RemapTarget::G10, {0x35, 0x87, 0xC3, 0x1F}, {0x1F, 0xC3, 0x87, 0x35}},
        {RemapTarget::Inp, {0x00, 0x86, 0xC2, 0x1E}, {0x1E, 0xC2, 0x86, 0x34}},
        {RemapTarget::Raw, {0x00, 0x86, 0xC2, 0x1E}, {0x00, 0xC2, 0x86, 0x34}},
        {RemapTarget::Rip, {0x00, 0x86, 0xC2, 0x1E}, {0x1E, 0xC2, 0x86, 0x34}},
    };
    for (const auto& testCase : cases) {
        const RegisterValues values = MakeRegisterValues(testCase.type, list, first, second, BuiltIn());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(values.first[i], testCase.firstHead[i]) << static_cast<int>(testCase.type) << " r" << i;
            EXPECT_EQ(values.second[i], testCase.secondHead[i]) << static_cast<int>(testCase.type) << " s" << i;
        }
    }
}

// ---- TargetColors ----

struct SlotPair {
    int slot;
    AtariValue a;
    AtariValue b;
};

RegisterValues SampleRegisters(AtariValue r0)
{
    RegisterValues values;
    values.first = {r0, 0x14, 0x36, 0x58, 0x7A, 0x9C, 0xBE, 0xD2, 0xE4, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42};
    values.second = {0, 0x22, 0x44, 0x66, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88};
    return values;
}

struct TargetCase {
    const char* name;
    RemapTarget type;
    RegisterValues registers;
    std::vector<SlotPair> expected; // slot colour = blend(a, b)
    std::set<int> usedSlots;        // every other slot holds the filler
    Color filler;
};

std::set<int> Grid(int rows, int columns)
{
    std::set<int> slots;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            slots.insert(16 * i + j);
    return slots;
}

std::set<int> SlotsOf(const std::vector<SlotPair>& pairs)
{
    std::set<int> slots;
    for (const auto& pair : pairs)
        slots.insert(pair.slot);
    return slots;
}

std::vector<TargetCase> TargetCases()
{
    const RegisterValues withR0 = SampleRegisters(0x80);
    const RegisterValues zeroR0 = SampleRegisters(0);

    const std::vector<SlotPair> inp = {{0, 0, 0},         {16, 0, 0x14},       {17, 0x14, 0x14},
                                       {33, 0x14, 0x36},  {34, 0x36, 0x36},    {35, 0x58, 0x36},
                                       {49, 0x14, 0x58},  {50, 0x36, 0x58},    {51, 0x58, 0x58}};
    std::vector<SlotPair> hip;
    for (int k = 0; k <= 6; ++k) {
        const auto e = static_cast<AtariValue>(2 * k);
        hip.push_back({16 * k, e, e});
        hip.push_back({16 * k + 1, e, static_cast<AtariValue>(e + 1)});
        hip.push_back({16 * k + 2, e, static_cast<AtariValue>(e + 2)});
        hip.push_back({16 * k + 3, static_cast<AtariValue>(e + 2), static_cast<AtariValue>(e + 1)});
    }
    hip.push_back({112, 14, 14});
    hip.push_back({113, 14, 15});

    return {
        {"MIC", RemapTarget::Mic, withR0, {{0, 0x80, 0x80}, {1, 0x14, 0x14}, {3, 0x58, 0x58}}, Grid(1, 4),
         BuiltIn()[0x80]},
        {"G10", RemapTarget::G10, withR0, {{4, 0x7A, 0x7A}, {8, 0xE4, 0xE4}}, Grid(1, 9), BuiltIn()[0x80]},
        {"INP", RemapTarget::Inp, zeroR0, inp, SlotsOf(inp), Grey(0)},
        {"RAW", RemapTarget::Raw, zeroR0,
         {{0, 0, 0}, {3, 0x58, 0}, {16, 0, 0x22}, {33, 0x14, 0x44}, {50, 0x36, 0x66}, {51, 0x58, 0x66}},
         Grid(4, 4), Grey(0)},
        {"HIP", RemapTarget::Hip, withR0, hip, SlotsOf(hip), Grey(0)},
        {"CIN", RemapTarget::Cin, zeroR0, {{2, 0x36, 0x00}, {19, 0x58, 0x10}, {240, 0, 0xF0}, {243, 0x58, 0xF0}},
         Grid(16, 4), Grey(0)},
        {"RIP", RemapTarget::Rip, zeroR0, {{8, 0xE4, 0}, {20, 0x7A, 1}, {248, 0xE4, 15}}, Grid(16, 9), Grey(0)},
        {"PZM", RemapTarget::Pzm, withR0, {{0, 0, 0}, {15, 15, 0}, {37, 5, 0x20}, {255, 15, 0xF0}}, Grid(16, 16),
         Grey(0)},
    };
}

TEST(TargetColorsSlots, EachTypeSetsItsSlotsAndFillsTheRest)
{
    for (const auto& testCase : TargetCases()) {
        const TargetSlots slots = TargetColors(testCase.type, testCase.registers, BuiltIn());
        for (const auto& pair : testCase.expected)
            EXPECT_EQ(slots[pair.slot], Blend(pair.a, pair.b, BuiltIn())) << testCase.name << " slot " << pair.slot;
        for (int slot = 0; slot < 256; ++slot)
            if (!testCase.usedSlots.contains(slot)) {
                EXPECT_EQ(slots[slot], testCase.filler) << testCase.name << " slot " << slot;
            }
    }
}

TEST(TargetColorsSlots, BlackFillerIsPureBlackEvenWhenColour0IsNot)
{
    AtariColors palette = BuiltIn();
    palette[0] = Grey(10);
    const TargetSlots slots = TargetColors(RemapTarget::Inp, SampleRegisters(0), palette);
    EXPECT_EQ(slots[0], Grey(10));
    EXPECT_EQ(slots[1], Grey(0));
    EXPECT_EQ(NearestTargetSlot(Grey(0), slots), 255);
}

TEST(TargetColorsSlots, MicBackgroundMatchesTheHighestFillerSlot)
{
    const TargetSlots slots = TargetColors(RemapTarget::Mic, SampleRegisters(0x80), BuiltIn());
    EXPECT_EQ(NearestTargetSlot(BuiltIn()[0x80], slots), 255);
    EXPECT_EQ(NearestTargetSlot(BuiltIn()[0x36], slots), 2);
}

TEST(TargetColorsOutputHeight, FollowsTheType)
{
    const int expected[RemapTargetCount] = {192, 200, 192, 192, 200, 192, 238, 192};
    for (int type = 0; type < RemapTargetCount; ++type)
        EXPECT_EQ(RemapOutputHeight(static_cast<RemapTarget>(type)), expected[type]) << type;
}

} // namespace
} // namespace qw::test
