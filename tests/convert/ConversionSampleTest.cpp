// What the search measures: the picture as the editor shows a conversion,
// and the sample that stands for the source.
#include "convert/ColorDifference.h"
#include "convert/ConversionSample.h"
#include "document/AppState.h"
#include "document/DocumentImport.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// Colours that change from column to column, so that neighbouring columns
// take different slots.
ColorPicture Busy(int width, int height)
{
    ColorPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.set(x, y, MakeColor((x * 37 + y * 11) % 256, (x * 53 + y * 29) % 256, (x * 71 + y * 5) % 256));
    return picture;
}

ColorPicture Rendered(const RemapOutput& output)
{
    const TempFolder folder;
    AppState state;
    NewImageState newImage;
    const PreparedDocument prepared = ImportRemapResult(state, newImage, output, "busy.png", folder.path(""));
    PictureBitmap bitmap;
    FinishDocument(state, prepared, bitmap);
    return ShownColors(bitmap);
}

TEST(ConversionSample, ShownPictureIsWhatTheEditorShows)
{
    // CIN's second layer and RIP's shifted first layer show colours that are
    // not the preview's; the other types show the preview itself.
    const AtariColors& palette = AppState().ThePalette.AtariPalette;
    const ColorPicture source = Busy(320, 238);
    const struct {
        RemapTarget type;
        bool previewShown;
    } cases[] = {{RemapTarget::Mic, true}, {RemapTarget::Inp, true}, {RemapTarget::G10, true},
                 {RemapTarget::Raw, true}, {RemapTarget::Cin, false}, {RemapTarget::Rip, false}};
    for (const auto& c : cases) {
        RegisterValues registers;
        for (const RegisterCell cell : ChoosableRegisters(c.type))
            RegisterAt(registers, cell) = static_cast<AtariValue>(0x16 + 0x22 * cell.Cell + 0x50 * cell.Strip);
        const RemapOutput output =
            RemapWithSlots(c.type, 0, TargetColors(c.type, registers, palette), source, QRect(0, 0, 320, 238));
        const ColorPicture shown = ShownPicture(output);
        EXPECT_EQ(shown.pixels, Rendered(output).pixels) << static_cast<int>(c.type);
        EXPECT_EQ(shown.pixels == output.Preview.pixels, c.previewShown) << static_cast<int>(c.type);
    }
}

// The margin counts too, as black pixels: the conversion shows it in the
// colour it matches black to, which the search must weigh.
TEST(ConversionSample, UnitsStandForEveryPixelOfTheTypesLinesMarginIncluded)
{
    const ColorPicture source = Busy(320, 238);
    const QRect covered(16, 10, 200, 228); // reaches below INP's 200 lines
    for (const RemapTarget type : {RemapTarget::Inp, RemapTarget::Cin, RemapTarget::Rip}) {
        const ConversionSample sample = SampleConversion(type, source, covered);
        double weight = 0;
        for (const SampleUnit& unit : sample.Units) {
            weight += unit.Weight;
            ASSERT_LT(unit.HighMatch, static_cast<int>(sample.Matches.size()));
            ASSERT_LT(unit.LowMatch, static_cast<int>(sample.Matches.size()));
        }
        EXPECT_EQ(weight, 320.0 * RemapOutputHeight(type)) << static_cast<int>(type);
        double black = 0;
        for (const SampleUnit& unit : sample.Units)
            if (unit.Target.L < 5) // black, or nearly: a unit may take in a few dark pixels of the source
                black += unit.Weight;
        EXPECT_GE(black, 320.0 * RemapOutputHeight(type) - 200.0 * (RemapOutputHeight(type) - 10))
            << static_cast<int>(type);
        // Only RIP's first column takes its first layer from left of the picture.
        const bool marginNibble = std::any_of(sample.Units.begin(), sample.Units.end(),
                                              [](const SampleUnit& unit) { return unit.LowMatch == NoMatch; });
        EXPECT_EQ(marginNibble, type == RemapTarget::Rip) << static_cast<int>(type);
    }
}

} // namespace
} // namespace qw::test
