#include "core/Render.h"

#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// Puts screen bytes at the start of each layer and renders them.
void RenderFirstBytes(TestPicture& picture, std::initializer_list<std::uint8_t> layer1,
                      std::initializer_list<std::uint8_t> layer2 = {})
{
    std::copy(layer1.begin(), layer1.end(), picture.state.Screen.LayerData1.begin());
    std::copy(layer2.begin(), layer2.end(), picture.state.Screen.LayerData2.begin());
    picture.render();
}

Bytes FirstValues(const TestPicture& picture, int count)
{
    Bytes values;
    for (int x = 0; x < count; ++x)
        values.push_back(picture.value(x, 0));
    return values;
}

TEST(RenderScreenMemory, DecodesEachKindsScreenBytes)
{
    struct Case {
        PictureType type;
        std::initializer_list<std::uint8_t> layer1, layer2;
        Bytes expected;
    };
    const Case cases[] = {
        {PictureType::Mic, {0x1B}, {}, {0x00, 0x10, 0x20, 0x30}},
        {PictureType::Raw, {0x1B}, {0xE4}, {0x03, 0x12, 0x21, 0x30}},
        {PictureType::Cin, {0x1B}, {0x5A}, {0x05, 0x15, 0x2A, 0x3A}},
        {PictureType::Hip, {0x5A, 0x00}, {0x3C, 0x00}, {0x03, 0x53, 0x5C, 0xAC, 0xA0}},
        {PictureType::Gr9, {0xF0}, {}, {0x0F, 0x0F, 0x00, 0x00}},
        {PictureType::G10, {0x83}, {}, {0x80, 0x80, 0x30, 0x30}},
        {PictureType::G11, {0x5C}, {}, {0x05, 0x05, 0x0C, 0x0C}},
        {PictureType::Pzm, {0x12}, {0x34}, {0x31, 0x31, 0x42, 0x42}},
    };
    for (const Case& c : cases) {
        TestPicture picture = TestPicture::New(c.type);
        RenderFirstBytes(picture, c.layer1, c.layer2);
        EXPECT_EQ(FirstValues(picture, static_cast<int>(c.expected.size())), c.expected) << KindOf(c.type).Name;
    }
}

TEST(RenderScreenMemory, ShowsEachColumnInTheColourOfItsRegisters)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    RenderFirstBytes(picture, {0x1B});
    const auto& palette = picture.state.ThePalette.AtariPalette;
    for (int x = 0; x < 4; ++x) {
        const PictureBitmap::Pixel* row = picture.bitmap().row(0);
        EXPECT_EQ(PictureBitmap::ColorOf(row[2 * x]), palette[picture.doc().Colors1[x]]);
        EXPECT_EQ(row[2 * x], row[2 * x + 1]);
    }
}

TEST(RenderScreenMemory, HipCarryStartsAtZeroOnEveryRow)
{
    TestPicture picture = TestPicture::New(PictureType::Hip);
    picture.state.Screen.LayerData1[39] = 0x0F; // last byte of row 0
    picture.render();
    EXPECT_EQ(picture.value(0, 1), 0x00);
}

TEST(RenderScreenMemory, Gr9TakesTheHueFromTheFirstRegister)
{
    TestPicture picture = TestPicture::New(PictureType::Gr9);
    picture.doc().Colors1[0] = 0x70;
    RenderFirstBytes(picture, {0xF0});
    const auto& palette = picture.state.ThePalette.AtariPalette;
    EXPECT_EQ(PictureBitmap::ColorOf(picture.bitmap().row(0)[0]), palette[0x7F]);
    EXPECT_EQ(PictureBitmap::ColorOf(picture.bitmap().row(0)[4]), palette[0x70]);
}

} // namespace
} // namespace qw::test
