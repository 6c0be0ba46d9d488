#include "document/DocumentOpener.h"

#include "support/MicFiles.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

TEST(OpenDocument, RecordsTakeTheSpareEntryAndAreNeverReused)
{
    TempFolder folder;
    const std::string mic = folder.write("a.mic", MicFile(3));
    AppState state;
    NewImageState newImage;
    std::vector<OpenedPicture> open;
    for (int i = 0; i < 3; ++i)
        open.push_back(OpenPicture(state, newImage, mic));
    EXPECT_EQ(open[2].Prepared.Index, 2);
    open.erase(open.begin() + 1); // closing a window keeps its record
    const std::string recordOfSecond = state.Documents[1].FileName;
    open.push_back(OpenPicture(state, newImage, mic));
    EXPECT_EQ(open.back().Prepared.Index, 3);
    EXPECT_EQ(state.Documents[1].FileName, recordOfSecond);
    EXPECT_EQ(state.Documents.size(), 5u);
}

TEST(OpenDocument, ARefusedFileLeavesTheSpareEntryForTheNextDocument)
{
    TempFolder folder;
    const std::string bad = folder.write("bad.pic", Bytes(100, 0x11));
    AppState state;
    NewImageState newImage;
    const OpenedPicture refused = OpenPicture(state, newImage, bad);
    EXPECT_EQ(refused.Prepared.Status, OpenStatus::Refused);
    EXPECT_EQ(refused.Prepared.Caption, "Load PIC");
    EXPECT_EQ(refused.Prepared.Message, "Incorrect header for this file type.");
    EXPECT_EQ(refused.Bitmap, nullptr);
    EXPECT_EQ(state.Documents.size(), 1u);
    EXPECT_EQ(OpenPicture(state, newImage, "image0").Prepared.Index, 0);
}

TEST(OpenDocument, FailuresSayWhatHappened)
{
    TempFolder folder;
    const std::string text = folder.write("notes.txt", Bytes{1, 2, 3});
    AppState state;
    NewImageState newImage;
    const OpenedPicture unknown = OpenPicture(state, newImage, text);
    EXPECT_EQ(unknown.Prepared.Status, OpenStatus::UnknownFormat);
    EXPECT_EQ(unknown.Prepared.Message, text + "\n\nUnknown file format or file not found !");

    QDir().mkdir(QString::fromStdString(folder.path("folder.mic")));
    const OpenedPicture unreadable = OpenPicture(state, newImage, folder.path("folder.mic"));
    EXPECT_EQ(unreadable.Prepared.Status, OpenStatus::Unreadable);
    EXPECT_NE(unreadable.Prepared.Message.find("folder.mic"), std::string::npos);

    EXPECT_EQ(OpenPicture(state, newImage, folder.write("p.png", Bytes{0})).Prepared.Status, OpenStatus::PcPicture);
    EXPECT_EQ(state.Documents.size(), 1u);
}

TEST(OpenDocument, ExtensionIsComparedInUpperCase)
{
    TempFolder folder;
    TestPicture picture = TestPicture::Open(folder.write("Mixed.Mic", MicFile(3)));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.doc().Type, PictureType::Mic);
}

TEST(OpenDocument, AFileOpensOverTheDefaultsOfTheNewImageChoice)
{
    // Right after start the New Image dialog proposes a CIN picture, so a MIC
    // file keeps the CIN defaults in the register table it does not store.
    TempFolder folder;
    TestPicture picture = TestPicture::Open(folder.write("a.mic", MicFile(3)));
    const Bytes file = MicFile(3);
    DocumentRecord& doc = picture.doc();
    EXPECT_TRUE(std::equal(doc.Colors1.begin(), doc.Colors1.begin() + 4, file.end() - 4));
    EXPECT_EQ(doc.Colors2[1], 0x10);
    EXPECT_EQ(doc.Colors2[15], 0xF0);
    EXPECT_FALSE(picture.newImage.Interlace) << "the choice now describes the MIC picture";
    EXPECT_EQ(picture.newImage.PlainItem, 0);
}

TEST(OpenDocument, NewPicturesGetTheGeometryOfTheirKind)
{
    struct Case {
        PictureType type;
        int width, height, displayWidth, displayHeight, colors, pixelWidth, pixelHeight;
        std::uint16_t xMask, yMask;
        bool interlaced;
    };
    const Case cases[] = {
        {PictureType::Mic, 160, 192, 160, 192, 4, 2, 1, 0xFFFF, 0xFFFF, false},
        {PictureType::Inp, 160, 200, 160, 200, 9, 2, 1, 0xFFFF, 0xFFFF, true},
        {PictureType::Raw, 160, 192, 160, 192, 16, 2, 1, 0xFFFF, 0xFFFF, true},
        {PictureType::Hip, 160, 200, 160, 200, 30, 2, 1, 0xFFFF, 0xFFFF, true},
        {PictureType::Rip, 160, 238, 160, 238, 144, 2, 1, 0xFFFF, 0xFFFF, true},
        {PictureType::Cin, 160, 192, 160, 192, 64, 2, 1, 0xFFFF, 0xFFFF, true},
        {PictureType::Gr9, 160, 192, 80, 192, 16, 4, 1, 0xFFFE, 0xFFFF, false},
        {PictureType::G10, 160, 192, 80, 192, 9, 4, 1, 0xFFFE, 0xFFFF, false},
        {PictureType::G11, 160, 192, 80, 192, 16, 4, 1, 0xFFFE, 0xFFFF, false},
        {PictureType::Plm, 160, 192, 80, 96, 256, 4, 2, 0xFFFE, 0xFFFE, false},
        {PictureType::Pzm, 160, 192, 80, 192, 256, 4, 1, 0xFFFE, 0xFFFF, false},
    };
    for (const Case& c : cases) {
        TestPicture picture = TestPicture::New(c.type);
        ASSERT_TRUE(picture.ok());
        const DocumentRecord& doc = picture.doc();
        EXPECT_EQ(doc.Type, c.type);
        EXPECT_EQ(doc.Width, c.width) << KindOf(c.type).Name;
        EXPECT_EQ(doc.Height, c.height) << KindOf(c.type).Name;
        EXPECT_EQ(doc.DisplayWidth, c.displayWidth) << KindOf(c.type).Name;
        EXPECT_EQ(doc.DisplayHeight, c.displayHeight) << KindOf(c.type).Name;
        EXPECT_EQ(doc.ColorCount, c.colors) << KindOf(c.type).Name;
        EXPECT_EQ(doc.PixelWidth, c.pixelWidth) << KindOf(c.type).Name;
        EXPECT_EQ(doc.PixelHeight, c.pixelHeight) << KindOf(c.type).Name;
        EXPECT_EQ(doc.XMask, c.xMask) << KindOf(c.type).Name;
        EXPECT_EQ(doc.YMask, c.yMask) << KindOf(c.type).Name;
        EXPECT_EQ(doc.Interlaced, c.interlaced) << KindOf(c.type).Name;
        EXPECT_EQ(picture.bitmap().width(), 2 * c.width);
        EXPECT_EQ(picture.bitmap().height(), c.height);
        EXPECT_EQ(doc.Layer, 2);
        EXPECT_EQ(doc.Zoom, 1);
    }
}

TEST(OpenDocument, McpShowsTwoHundredRowsAndANewPictureIsFilledWithCellZero)
{
    TempFolder folder;
    TestPicture picture = TestPicture::Open(folder.write("a.mcp", Bytes(16008, 0)));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.doc().DisplayHeight, 200);

    TestPicture blank = TestPicture::New(PictureType::Mic);
    const PictureBitmap::Pixel expected = PictureBitmap::MakePixel(blank.state.Grid.CellColors[0], 0);
    for (PictureBitmap::Pixel pixel : blank.bitmap().pixels())
        ASSERT_EQ(pixel, expected);
}

TEST(NewImageState, ShowsTheKindOfEachChoice)
{
    NewImageState state;
    EXPECT_EQ(SelectedType(state), PictureType::Cin) << "the first New of a run proposes CIN";
    state.Interlace = false;
    NewImageStatus status = Status(state);
    EXPECT_EQ(status.Width, 160);
    EXPECT_EQ(status.Height, 192);
    EXPECT_EQ(status.FileFormat, "MIC");
    EXPECT_EQ(status.Memory, 7684);
    state.PlainItem = 4;
    status = Status(state);
    EXPECT_EQ(status.Width, 80);
    EXPECT_EQ(status.Height, 96);
    EXPECT_EQ(status.FileFormat, "APC, PLM");
    state.Interlace = true;
    EXPECT_EQ(state.InterlacedItem, 3) << "the interlaced list keeps its item";

    SetNewImageType(state, PictureType::Hip);
    EXPECT_TRUE(state.Interlace);
    EXPECT_EQ(state.InterlacedItem, 2);
    SetNewImageType(state, PictureType::Gr8);
    EXPECT_EQ(SelectedType(state), PictureType::Hip) << "a type without an entry changes nothing";
}

} // namespace
} // namespace qw::test
