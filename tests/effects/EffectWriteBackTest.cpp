// How the pipeline turns an effect's colours back into pixel values: the
// match's ties, Darkness and Lighting on values, HIP's colour cells, and
// what the generators take from the picture.
#include "support/TestPicture.h"

#include "core/PixelModel.h"
#include "effects/EffectPipeline.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

void ApplyToAll(TestPicture& picture, int code)
{
    const EffectSpec& effect = *FindEffect(code);
    Selection selection;
    Canvas canvas = picture.canvas();
    ApplyEffect(canvas, effect, effect.defaults(), selection);
}

void Fill(TestPicture& picture, std::uint8_t value)
{
    for (int y = 0; y < picture.bitmap().height(); ++y)
        for (int x = 0; x < picture.bitmap().width() / 2; ++x)
            picture.setValue(x, y, value);
}

// With every register black, all sixteen INP cells are equally near to
// Negative's white: the last one in row order wins.
TEST(EffectWriteBack, EqualDistanceMatchesTheLastCell)
{
    TestPicture picture = TestPicture::New(PictureType::Inp);
    picture.doc().Colors1 = picture.doc().Colors2 = {};
    Fill(picture, 0x00);
    ApplyToAll(picture, 11);
    EXPECT_EQ(picture.value(0, 0), 0x33);
    EXPECT_EQ(picture.value(159, 191), 0x33);
}

struct StepCase {
    const char* name;
    int code;
    std::uint8_t from;
    std::uint8_t to;
};

class ValueStep : public testing::TestWithParam<StepCase> {};

// MIC registers black, white, grey $08 and grey $04 (values $00 to $30).
TEST_P(ValueStep, MovesEachPixelToTheNextGrey)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1 = {0x00, 0x0F, 0x08, 0x04};
    Fill(picture, GetParam().from);
    ApplyToAll(picture, GetParam().code);
    EXPECT_EQ(picture.values(), Bytes(160 * 192, GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(Steps, ValueStep,
                         testing::Values(StepCase{"DarknessOnBlack", 9, 0x00, 0x00},
                                         StepCase{"DarknessOnWhite", 9, 0x10, 0x20},
                                         StepCase{"LightingOnBlack", 10, 0x00, 0x30},
                                         StepCase{"LightingOnWhite", 10, 0x10, 0x10}),
                         [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// HIP pixels are read and written as colour cells: a flat picture keeps its
// colour under Blur, and Lighting moves it to a lighter pair, also where
// several pairs show the same colour (the greys here repeat $0E).
TEST(EffectWriteBack, HipPicturesGoThroughTheirColourCells)
{
    TestPicture picture = TestPicture::New(PictureType::Hip);
    picture.doc().Colors1 = picture.doc().Colors2 = {0x00, 0x02, 0x04, 0x06, 0x08, 0x0A, 0x0C, 0x0E, 0x0E,
                                                      0x0E, 0x0E, 0x0E, 0x0E, 0x0E, 0x0E, 0x0E};
    const std::uint8_t pair = HipPairs[2][1]; // $35
    Fill(picture, pair);
    const Color shown = picture.canvas().colorOf(pair);
    ApplyToAll(picture, 12);
    for (const PictureBitmap::Pixel pixel : picture.bitmap().pixels())
        ASSERT_EQ(PictureBitmap::ColorOf(pixel), shown);

    const int before = RedOf(picture.canvas().colorOf(pair));
    ApplyToAll(picture, 10);
    const std::uint8_t lighter = picture.value(80, 100);
    EXPECT_NE(lighter, pair);
    EXPECT_GT(RedOf(picture.canvas().colorOf(lighter)), before);
}

// The gradients start from the colour of value $10: with register 1 black
// and register 0 white, Vertical Center runs from black at the top and
// bottom rows to white in the middle.
TEST(EffectWriteBack, GradientsStartFromTheColourOfValue10)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1 = {0x0F, 0x00, 0x86, 0x24};
    ApplyToAll(picture, 46);
    EXPECT_EQ(picture.value(40, 0), 0x10);
    EXPECT_EQ(picture.value(40, 191), 0x10);
    EXPECT_EQ(picture.value(40, 96), 0x00);
}

// Points inside the set take palette colour 65 ($41): here register 1.
TEST(EffectWriteBack, MandelbrotPaintsFromThePictureSPalette)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1 = {0x00, 0x41, 0x0F, 0x86};
    ApplyToAll(picture, 40);
    const int insideColumn = static_cast<int>((-0.3 + 2.0) * 320 / 3.25) / 2; // c = -0.3 + 0i
    EXPECT_EQ(picture.value(insideColumn, 96), 0x10);
}

} // namespace
} // namespace qw::test
