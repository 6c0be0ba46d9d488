// The automatic choice of the colour registers: each type's rules, pictures
// whose best registers are known, and the cells the caller gives.
#include "convert/ImportRecipes.h"
#include "support/BuiltInPalette.h"
#include "convert/KMeansRegisters.h"
#include "convert/KeptRegisterValues.h"
#include "convert/RegisterSearch.h"
#include "palette/AtariPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qw::test {
namespace {

constexpr QRect Whole(0, 0, 320, 192);

// Smooth colours over the whole picture: every register has work to do.
ColorPicture Gradients()
{
    ColorPicture picture(320, 192);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.set(x, y, MakeColor(x * 255 / 319, y * 255 / 191, 255 - (x + y) * 255 / 510));
    return picture;
}

// Four quarters, each one Atari colour.
ColorPicture Quarters(const std::array<AtariValue, 4>& values)
{
    ColorPicture picture(320, 192);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.set(x, y, BuiltIn()[values[(y >= 96) * 2 + (x >= 160)]]);
    return picture;
}

std::vector<AtariValue> Sorted(std::vector<AtariValue> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

TEST(RegisterSearch, MicTakesExactlyTheFourColoursOfABlockPicture)
{
    const std::array<AtariValue, 4> values = {0x96, 0x0E, 0x34, 0xC8};
    for (const int dither : {0, 1}) {
        const RegisterValues chosen =
            ChooseRegisters({RemapTarget::Mic, dither, {}, {}}, Quarters(values), Whole, BuiltIn());
        EXPECT_EQ(Sorted({chosen.first.begin(), chosen.first.begin() + 4}), Sorted({values.begin(), values.end()}))
            << DitherItemNames[dither];
        EXPECT_EQ(ConversionDifference(RemapTarget::Mic, dither, chosen, Quarters(values), Whole, BuiltIn()), 0);
    }
}

TEST(RegisterSearch, EveryTypeKeepsItsRules)
{
    const ColorPicture source = Gradients();
    for (int t = 0; t < RemapTargetCount; ++t) {
        const auto type = static_cast<RemapTarget>(t);
        const std::vector<RegisterCell> choosable = ChoosableRegisters(type);
        const RegisterValues searched = ChooseRegisters({type, 0, {}, {}}, source, Whole, BuiltIn());
        const RegisterValues clustered = KMeansRegisters(type, SampleConversion(type, source, Whole), BuiltIn());
        for (const RegisterValues& registers : {searched, clustered}) {
            for (int strip = 0; strip < 2; ++strip) {
                for (int cell = 0; cell < 16; ++cell) {
                    const AtariValue value = RegisterAt(registers, {strip, cell});
                    const bool chosen = std::count(choosable.begin(), choosable.end(), RegisterCell{strip, cell}) > 0;
                    // Fixed black cells, cells the type has not and all of
                    // HIP's and PZM's stay 0.
                    if (!chosen) {
                        EXPECT_EQ(value, 0) << t << " strip " << strip << " cell " << cell;
                    } else if (!KeepsOddLuminance(type)) {
                        EXPECT_EQ(value % 2, 0) << t << " strip " << strip << " cell " << cell;
                    }
                }
            }
        }
        // The blends of the two-layer types need their registers apart.
        if (choosable.size() > 1) {
            std::vector<AtariValue> values;
            for (const RegisterCell cell : choosable)
                values.push_back(RegisterAt(searched, cell));
            EXPECT_GT(std::set<AtariValue>(values.begin(), values.end()).size(), 2u) << t;
        }
    }
    // RAW's second strip is chosen too.
    const RegisterValues raw = ChooseRegisters({RemapTarget::Raw, 0, {}, {}}, source, Whole, BuiltIn());
    EXPECT_TRUE(raw.second[1] || raw.second[2] || raw.second[3]);
}

TEST(RegisterSearch, OnlyG10KeepsAnOddLuminance)
{
    // A picture of one odd Atari colour: G10 takes it, the others its even neighbour.
    const ColorPicture odd(320, 192, BuiltIn()[0x47]);
    EXPECT_EQ(ChooseRegisters({RemapTarget::G10, 0, {}, {}}, odd, Whole, BuiltIn()).first[0], 0x47);
    const RegisterValues mic = ChooseRegisters({RemapTarget::Mic, 0, {}, {}}, odd, Whole, BuiltIn());
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(mic.first[r] % 2, 0) << r;
}

TEST(RegisterSearch, GivenCellsKeepTheirColourAndTheOthersWorkAroundThem)
{
    const std::array<AtariValue, 4> values = {0x96, 0x0E, 0x34, 0xC8};
    RegisterSearch search{RemapTarget::Mic, 0, {}, {}};
    search.PinnedFirst[2] = 0x35; // bit 0 is cleared
    const RegisterValues chosen = ChooseRegisters(search, Quarters(values), Whole, BuiltIn());
    EXPECT_EQ(chosen.first[2], 0x34);
    EXPECT_EQ(Sorted({chosen.first.begin(), chosen.first.begin() + 4}), Sorted({values.begin(), values.end()}));

    // The same source always gives the same registers.
    const RegisterValues again = ChooseRegisters(search, Quarters(values), Whole, BuiltIn());
    EXPECT_EQ(again.first, chosen.first);
}

TEST(RegisterSearch, ChoosesOnlyColoursTheEditorKeeps)
{
    // CIN reads a first-layer hue at luminance 0 back as black; every other
    // value of every type survives.
    for (int t = 0; t < RemapTargetCount; ++t) {
        const auto type = static_cast<RemapTarget>(t);
        const std::vector<AtariValue> kept = KeptRegisterValues(type, BuiltIn());
        const std::size_t lost = type == RemapTarget::Cin ? 15 : 0;
        EXPECT_EQ(kept.size(), (KeepsOddLuminance(type) ? 256u : 128u) - lost) << t;
        if (type == RemapTarget::Cin) {
            for (int hue = 1; hue < 16; ++hue)
                EXPECT_EQ(std::count(kept.begin(), kept.end(), 16 * hue), 0) << hue;
        }
    }

    // A CIN picture that register $C0 would show exactly: the registers chosen
    // instead read back as they were chosen,
    const ColorPicture source(320, 192, Blend(0xC0, 0x30, BuiltIn()));
    // Not even when the caller offers it.
    RegisterValues offered;
    offered.first = {0x00, 0xC0, 0x06, 0x0C};
    const RegisterValues chosen = ChooseRegisters({RemapTarget::Cin, 0, {}, {}, {offered}}, source, Whole, BuiltIn());
    const TargetSlots handedOver = TargetColors(RemapTarget::Cin, chosen, BuiltIn());
    DocumentRecord doc;
    RecipeFor(ImportConverter::Cin).SetRegisters(PaletteEntries(handedOver), BuiltIn(), doc);
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(doc.Colors1[r], chosen.first[r]) << r;
}

TEST(RegisterSearch, NeverComesOutFartherThanTheCallersRegisters)
{
    // Bright specks on near-black, dithered: the search's own INP registers
    // sprinkle dither noise that an all-dark set avoids.
    ColorPicture specks(320, 192, MakeColor(6, 6, 8));
    for (int y = 0; y < 192; y += 9)
        for (int x = (y * 7) % 13; x < 320; x += 13)
            specks.set(x, y, MakeColor(255, 250, 240));
    RegisterValues dark;
    dark.first = {0x00, 0x02, 0x04, 0x80};
    constexpr int FloydSteinberg = 1;
    const RegisterValues alone = ChooseRegisters({RemapTarget::Inp, FloydSteinberg, {}, {}}, specks, Whole, BuiltIn());
    const RegisterValues weighed =
        ChooseRegisters({RemapTarget::Inp, FloydSteinberg, {}, {}, {dark}}, specks, Whole, BuiltIn());
    const auto difference = [&](const RegisterValues& registers) {
        return ConversionDifference(RemapTarget::Inp, FloydSteinberg, registers, specks, Whole, BuiltIn());
    };
    if (difference(alone) <= difference(dark))
        GTEST_SKIP() << "the search alone now beats the dark registers, so this case no longer shows the weighing";
    EXPECT_LE(difference(weighed), difference(dark));
}

// RIP reads its registers back from blends with black, which halve every
// channel: a loaded palette whose channels are all odd keeps no value, and
// the search once crashed on the empty list.
TEST(RegisterSearch, APaletteThatKeepsNoRipValueStillGetsRegisters)
{
    AtariColors odd = BuiltIn();
    for (Color& color : odd)
        color |= MakeColor(1, 1, 1);
    EXPECT_FALSE(KeptRegisterValues(RemapTarget::Rip, odd).empty());
    const RegisterValues chosen = ChooseRegisters({RemapTarget::Rip, 0, {}, {}}, Gradients(), Whole, odd);
    EXPECT_NE(chosen.first, RegisterStrip{});
}

} // namespace
} // namespace qw::test
