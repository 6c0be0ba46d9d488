// Pictures written as another Atari type: the writer's bytes where they keep
// the picture's look, otherwise a copy matched by colour that comes much
// closer to what the screen showed.
#include "convert/ColorDifference.h"
#include "convert/RemapConversion.h"
#include "document/DocumentImport.h"
#include "document/RetypedPicture.h"
#include "support/SampleFiles.h"
#include "support/TestPicture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace qw::test {
namespace {

// Smooth colours in every direction, as a photograph has.
ColorPicture Gradients(int height)
{
    ColorPicture picture(320, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 320; ++x)
            picture.set(x, y, MakeColor(x * 255 / 319, y * 255 / (height - 1), 255 - (x + y) * 255 / (318 + height)));
    return picture;
}

// A picture of a type as the remap makes it from the gradients, on fixed
// registers of many hues.
std::unique_ptr<TestPicture> RemappedPicture(RemapTarget type)
{
    auto picture = std::make_unique<TestPicture>();
    const AtariColors& palette = picture->state.ThePalette.AtariPalette;
    RegisterValues registers;
    registers.first = {0x00, 0x26, 0x48, 0x6A, 0x8C, 0xAE, 0xC4, 0xE8, 0x1C, 0x36, 0x58, 0x7A, 0x9C, 0xB4, 0xD6, 0xF8};
    registers.second = {0x00, 0x94, 0x36, 0xDA, 0x1A, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    const ColorPicture source = Gradients(RemapOutputHeight(type));
    const RemapOutput output = RemapWithSlots(type, 0, TargetColors(type, registers, palette), source,
                                              QRect(0, 0, source.width, source.height));
    picture->opened.Prepared = ImportRemapResult(picture->state, picture->newImage, output, "source",
                                                 QDir::currentPath().toStdString());
    picture->opened.Bitmap = std::make_unique<PictureBitmap>();
    FinishDocument(picture->state, picture->opened.Prepared, *picture->opened.Bitmap);
    return picture;
}

// The copy read back as its type.
std::unique_ptr<TestPicture> ReadBack(const FileImage& bytes, PictureType type)
{
    auto copy = std::make_unique<TestPicture>();
    copy->opened.Prepared = PrepareDocumentFromBytes(copy->state, copy->newImage,
                                                     std::string("copy") + KindOf(type).SaveExtension, bytes);
    copy->opened.Bitmap = std::make_unique<PictureBitmap>();
    FinishDocument(copy->state, copy->opened.Prepared, *copy->opened.Bitmap);
    return copy;
}

// How far a copy's look is from the picture's, over the lines both have.
double Difference(TestPicture& copy, TestPicture& picture, int firstRow = 0)
{
    return LookDifference(copy.bitmap(), picture.bitmap(), firstRow);
}

FileImage ByValue(TestPicture& picture, PictureType type)
{
    const PictureKind& kind = KindOf(type);
    return kind.Write(picture.bitmap(), picture.doc(), picture.state.Screen);
}

TEST(RetypePicture, KeepsTheWritersBytesWhereTheyKeepTheLook)
{
    struct Case {
        RemapTarget Source;
        PictureType Target;
    };
    const Case cases[] = {
        {RemapTarget::Inp, PictureType::Qwf}, // the same values and registers
        {RemapTarget::Inp, PictureType::Mcp}, // RAW's layers with INP's shared registers
        {RemapTarget::Rip, PictureType::Rip}, // its own type is never matched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KindOf(c.Target).Name);
        const std::unique_ptr<TestPicture> picture = RemappedPicture(c.Source);
        const RetypedPicture copy = RetypePicture(picture->canvas(), c.Target);
        EXPECT_FALSE(copy.MatchedByColor);
        EXPECT_EQ(copy.Bytes, ByValue(*picture, c.Target));
    }
}

TEST(RetypePicture, MatchesColoursWhereTheValuesWouldShowOthers)
{
    struct Case {
        RemapTarget Source;
        PictureType Target;
    };
    // Pairs whose values mean other colours in the target: before, RIP as
    // MIC came out black and magenta, MIC as GR9 or G11 blank.
    const Case cases[] = {
        {RemapTarget::Rip, PictureType::Mic}, {RemapTarget::Mic, PictureType::Gr9},
        {RemapTarget::Mic, PictureType::G11}, {RemapTarget::Cin, PictureType::Gr9},
        {RemapTarget::Hip, PictureType::Raw}, {RemapTarget::G10, PictureType::Plm},
        {RemapTarget::Raw, PictureType::Rip}, {RemapTarget::Pzm, PictureType::Qwf},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<TestPicture> picture = RemappedPicture(c.Source);
        SCOPED_TRACE(std::string(KindOf(picture->doc().Type).Name) + " as " + KindOf(c.Target).Name);
        const RetypedPicture copy = RetypePicture(picture->canvas(), c.Target);
        EXPECT_TRUE(copy.MatchedByColor);
        const double matched = Difference(*ReadBack(copy.Bytes, c.Target), *picture);
        const double byValue = Difference(*ReadBack(ByValue(*picture, c.Target), c.Target), *picture);
        EXPECT_LT(matched, byValue * 0.75) << "matched " << matched << ", by value " << byValue;
    }
}

TEST(RetypePicture, AnMcpCopyMatchesTheLinesRawHasNot)
{
    const std::unique_ptr<TestPicture> picture = RemappedPicture(RemapTarget::Hip); // 200 lines, as MCP
    const RetypedPicture copy = RetypePicture(picture->canvas(), PictureType::Mcp);
    ASSERT_TRUE(copy.MatchedByColor);
    const std::unique_ptr<TestPicture> mcp = ReadBack(copy.Bytes, PictureType::Mcp);
    ASSERT_EQ(mcp->bitmap().height(), 200);
    EXPECT_LT(Difference(*mcp, *picture, 192), Difference(*mcp, *picture) * 2 + 1);
}

TEST(RetypePicture, AGr9CopyTakesThePicturesHue)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1 = {0x40, 0x44, 0x48, 0x4C};
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 160; ++x)
            picture.setValue(x, y, static_cast<std::uint8_t>((x / 40) << 4));
    const RetypedPicture copy = RetypePicture(picture.canvas(), PictureType::Gr9);
    ASSERT_TRUE(copy.MatchedByColor);
    const std::unique_ptr<TestPicture> gr9 = ReadBack(copy.Bytes, PictureType::Gr9);
    EXPECT_EQ(gr9->doc().Colors1[0] & 0xF0, 0x40);
    EXPECT_EQ(Difference(*gr9, picture), 0) << "GR9 shows every luminance of the hue";
}

} // namespace
} // namespace qw::test
