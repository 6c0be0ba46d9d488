#include "core/Display.h"

#include "core/DisplayCache.h"

#include "core/LineRegisters.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace qw::test {
namespace {

const AtariColors& PaletteOf(TestPicture& picture) { return picture.state.ThePalette.AtariPalette; }

PictureBitmap Shown(TestPicture& picture, Display display)
{
    return ShownPicture(picture.bitmap(), picture.doc(), PaletteOf(picture), display);
}

Color ColorAt(const PictureBitmap& bitmap, int column, int row)
{
    return PictureBitmap::ColorOf(bitmap.row(row)[2 * column]);
}

// Writes one value into picture columns [from, to) of a row.
void Fill(TestPicture& picture, int row, int from, int to, std::uint8_t value)
{
    for (int column = from; column < to; ++column)
        picture.setValue(column, row, value);
}

TEST(ShownPicture, MachineShowsAG10PictureOneColourClockLate)
{
    TestPicture picture = TestPicture::New(PictureType::G10);
    Fill(picture, 0, 2, 4, 0x30); // the second Atari pixel of the line, register 3
    const auto& palette = PaletteOf(picture);
    const auto& colors = picture.doc().Colors1;

    const PictureBitmap blend = Shown(picture, Display::Blend);
    EXPECT_EQ(ColorAt(blend, 1, 0), palette[colors[0]]);
    EXPECT_EQ(ColorAt(blend, 2, 0), palette[colors[3]]);
    EXPECT_EQ(ColorAt(blend, 4, 0), palette[colors[0]]);

    const Color background = palette[colors[0] & 0xFE];
    const Color three = palette[colors[3] & 0xFE];

    const PictureBitmap machine = Shown(picture, Display::Machine);
    EXPECT_EQ(ColorAt(machine, 2, 0), background);
    EXPECT_EQ(ColorAt(machine, 3, 0), three);
    EXPECT_EQ(ColorAt(machine, 4, 0), three);
    EXPECT_EQ(ColorAt(machine, 5, 0), background);
    EXPECT_EQ(picture.bitmap().pixels().size(), machine.pixels().size());
    EXPECT_EQ(ValueAt(machine, 4, 0), 0x00) << "the pixel values stay where the picture has them";
}

TEST(ShownPicture, MachineShowsRegistersWithoutBitZeroButModeNineLuminanceWithIt)
{
    struct Case {
        const char* what;
        PictureType type;
        int entry;            // Colors1 entry set, or -1
        std::uint8_t register_;
        std::uint8_t value;
        int column;           // where to look (G10 shows one column late)
        std::uint8_t blend;   // the Atari colour the blend shows
        std::uint8_t machine; // and the machine
    };
    const Case cases[] = {
        {"MIC odd register", PictureType::Mic, 1, 0x27, 0x10, 0, 0x27, 0x26},
        {"G10 odd register", PictureType::G10, 1, 0x95, 0x10, 1, 0x95, 0x94},
        {"G10 value 12 is playfield register 4", PictureType::G10, 4, 0x70, 0xC0, 1, 0x00, 0x70},
        {"G10 value 10 is the background", PictureType::G10, 8, 0x36, 0xA0, 1, 0x00, 0x36},
        {"GR9 pixel luminance keeps bit 0", PictureType::Gr9, 0, 0x40, 0x07, 0, 0x47, 0x47},
        {"GR9 background luminance is ORed in", PictureType::Gr9, 0, 0x44, 0x01, 0, 0x41, 0x45},
    };
    for (const Case& c : cases) {
        TestPicture picture = TestPicture::New(c.type);
        picture.doc().Colors1[static_cast<std::size_t>(c.entry)] = c.register_;
        Fill(picture, 0, 0, 4, c.value);
        const auto& palette = PaletteOf(picture);
        EXPECT_EQ(ColorAt(Shown(picture, Display::Blend), c.column, 0), palette[c.blend]) << c.what;
        EXPECT_EQ(ColorAt(Shown(picture, Display::Machine), c.column, 0), palette[c.machine]) << c.what;
    }
}

TEST(ShownPicture, MachineTakesACinFirstLayerRegisterOfItsLine)
{
    TestPicture picture = TestPicture::New(PictureType::Cin);
    DocumentRecord& doc = picture.doc();
    doc.LineRegisters.assign(LineTablesBytes, 0);
    for (int entry = 0; entry < LineTableCount; ++entry)
        std::fill_n(doc.LineRegisters.begin() + entry * LineTableEntries, LineTableEntries, doc.Colors1[entry]);
    doc.LineRegisters[LineTableEntries + 1] = 0x35; // COLOR0 on line 1
    Fill(picture, 1, 0, 2, 0x10);
    const auto& palette = PaletteOf(picture);
    const Color expected = MakeColor((RedOf(palette[0x34]) + RedOf(palette[0])) >> 1,
                                     (GreenOf(palette[0x34]) + GreenOf(palette[0])) >> 1,
                                     (BlueOf(palette[0x34]) + BlueOf(palette[0])) >> 1);
    EXPECT_EQ(ColorAt(Shown(picture, Display::Machine), 0, 1), expected);
}

TEST(ShownPicture, MachineShowsPlmHueAndLuminanceOnAlternateLines)
{
    TestPicture picture = TestPicture::New(PictureType::Plm);
    // First layer 5: luminance 5; second layer 10: hue $A0.
    Fill(picture, 0, 0, 2, 0x5A);
    Fill(picture, 1, 0, 2, 0x3A); // not what the file keeps: it holds the pixel's upper line only
    const auto& palette = PaletteOf(picture);

    const PictureBitmap machine = Shown(picture, Display::Machine);
    EXPECT_EQ(ColorAt(machine, 0, 0), palette[0xA0]);
    EXPECT_EQ(ColorAt(machine, 0, 1), palette[0x05]);
    EXPECT_EQ(ColorAt(Shown(picture, Display::Blend), 0, 0), picture.canvas().colorOf(0x5A));
}

double Luma(Color c) { return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c); }

TEST(ShownPicture, PalGivesAGreyPixelUnderAColouredOneHalfItsColour)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1[1] = 0x46; // a colour
    picture.doc().Colors1[2] = 0x06; // grey
    Fill(picture, 0, 0, 4, 0x10);
    Fill(picture, 1, 0, 4, 0x20);
    const auto& palette = PaletteOf(picture);
    const Color colour = palette[0x46];
    const Color grey = palette[0x06];

    EXPECT_EQ(ColorAt(Shown(picture, Display::Blend), 0, 1), grey);
    EXPECT_EQ(ColorAt(Shown(picture, Display::Machine), 0, 1), grey);

    const PictureBitmap pal = Shown(picture, Display::Pal);
    EXPECT_EQ(ColorAt(pal, 0, 0), colour) << "the top line has no line above it";
    const Color tinted = ColorAt(pal, 0, 1);
    EXPECT_NEAR(Luma(tinted), Luma(grey), 1.0) << "the grey keeps its luminance";
    // Half the colour differences of the pixel above, within rounding.
    EXPECT_NEAR(RedOf(tinted) - Luma(tinted), (RedOf(colour) - Luma(colour)) / 2, 1.5);
    EXPECT_NEAR(BlueOf(tinted) - Luma(tinted), (BlueOf(colour) - Luma(colour)) / 2, 1.5);
    EXPECT_NE(tinted, grey);
}

double Strength(Color c) { return std::hypot(RedOf(c) - Luma(c), BlueOf(c) - Luma(c)); }

TEST(ShownPicture, PalTintsWithTheHuesWholeSignalWhereThePaletteCutsItsColour)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1 = {0x6E, 0x06, 0x66, 0x06}; // a hue near white, a grey, the hue in the middle, a grey
    for (int row = 0; row < 4; ++row)
        Fill(picture, row, 0, 4, static_cast<std::uint8_t>(row << 4));
    const auto& palette = PaletteOf(picture);
    ASSERT_LT(Strength(palette[0x6E]) + 10, Strength(palette[0x66])) << "the palette cuts the light colour";

    const PictureBitmap pal = Shown(picture, Display::Pal);
    EXPECT_EQ(ColorAt(pal, 0, 1), ColorAt(pal, 0, 3)) << "the colour signal does not depend on the luminance";
    EXPECT_GT(Strength(ColorAt(pal, 0, 1)), Strength(palette[0x6E]) / 2 + 5);
}

TEST(DisplayCache, FollowsEveryChangeOfWhatTheDisplayIsDrawnFrom)
{
    TestPicture picture = TestPicture::New(PictureType::Cin);
    DocumentRecord& doc = picture.doc();
    doc.LineRegisters.assign(LineTablesBytes, 0x24);
    for (int row = 0; row < 4; ++row)
        Fill(picture, row, 0, 8, 0x15);
    AtariColors palette = PaletteOf(picture);
    Display display = Display::Machine;

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a pixel", [&] { picture.setValue(3, 2, 0x2A); }},
        {"a first-layer register", [&] { doc.LineRegisters[LineTableEntries + 2] = 0x86; }},
        {"a second-layer register", [&] { doc.Colors2[5] = 0xC4; }},
        {"the palette", [&] { palette[0x24] = MakeColor(1, 2, 3); }},
        {"the display", [&] { display = Display::Pal; }},
    };
    DisplayCache cache;
    for (const auto& c : changes) {
        const PictureBitmap before = cache.shown(picture.bitmap(), doc, palette, display);
        c.change();
        const PictureBitmap fresh = ShownPicture(picture.bitmap(), doc, palette, display);
        ASSERT_NE(fresh.pixels(), before.pixels()) << c.what << " shows";
        EXPECT_EQ(cache.shown(picture.bitmap(), doc, palette, display).pixels(), fresh.pixels()) << c.what;
    }
}

} // namespace
} // namespace qw::test
