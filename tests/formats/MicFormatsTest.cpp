#include "core/Render.h"
#include "formats/PictureKinds.h"

#include "support/PicFiles.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

Bytes Slice(const ScreenBuffer& buffer, std::size_t offset, std::size_t count)
{
    return Bytes(buffer.begin() + offset, buffer.begin() + offset + count);
}

Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t count)
{
    return Bytes(bytes.begin() + offset, bytes.begin() + offset + count);
}

TEST(MicFormat, ColoursAreTheLastFourBytesUnlessTheFileIsOneScreen)
{
    TempFolder folder;
    const Bytes defaults{0x00, 0x2E, 0x5C, 0x8A};
    const Bytes exact = PatternBytes(7680, 1);
    TestPicture screenOnly = TestPicture::Open(folder.write("exact.mic", exact));
    EXPECT_EQ(Bytes(screenOnly.doc().Colors1.begin(), screenOnly.doc().Colors1.begin() + 4), defaults)
        << "a file of one screen has no colour bytes";
    const Bytes lastColumns{static_cast<std::uint8_t>((exact[7679] >> 2 & 3) << 4),
                            static_cast<std::uint8_t>((exact[7679] & 3) << 4)};
    ASSERT_NE(lastColumns, (Bytes{0, 0})) << "the fixture's last byte must show";
    EXPECT_EQ((Bytes{screenOnly.value(158, 191), screenOnly.value(159, 191)}), lastColumns) << "its last byte is pixels";

    const Bytes withColours = PatternBytes(7684, 3);
    TestPicture standard = TestPicture::Open(folder.write("standard.mic", withColours));
    EXPECT_EQ(Bytes(standard.doc().Colors1.begin(), standard.doc().Colors1.begin() + 4), Slice(withColours, 7680, 4));

    const Bytes oneMore = PatternBytes(7681, 4);
    TestPicture longer = TestPicture::Open(folder.write("longer.mic", oneMore));
    EXPECT_EQ(Bytes(longer.doc().Colors1.begin(), longer.doc().Colors1.begin() + 4), Slice(oneMore, 7677, 4));

    const Bytes huge = PatternBytes(30000, 2);
    TestPicture oversized = TestPicture::Open(folder.write("huge.mic", huge));
    EXPECT_EQ(Bytes(oversized.doc().Colors1.begin(), oversized.doc().Colors1.begin() + 4), defaults)
        << "the bytes where reading stops are pixels, not the file's last ones";

    TestPicture tiny = TestPicture::Open(folder.write("tiny.mic", Bytes{0xFF, 0xFF}));
    ASSERT_TRUE(tiny.ok());
    EXPECT_EQ(Bytes(tiny.doc().Colors1.begin(), tiny.doc().Colors1.begin() + 4), defaults)
        << "a file too short for its colour block keeps the default colours";
    EXPECT_EQ(tiny.value(0, 0), 0x30);
}

TEST(SingleLayerFormats, RoundTripIsByteExact)
{
    struct Case {
        const char* extension;
        std::size_t size;
    };
    for (const Case& c : {Case{".mic", 7684}, Case{".gr9", 7684}, Case{".g10", 7689}, Case{".g11", 7680}}) {
        TempFolder folder;
        Bytes file = PatternBytes(c.size, 7);
        if (std::string(c.extension) == ".gr9")
            file[7680] &= 0xF0; // only the hue of the first colour is kept
        if (std::string(c.extension) == ".g10")
            for (std::size_t i = 0; i < 7680; ++i) // nine registers: pixel nibbles 0 to 8
                file[i] = static_cast<std::uint8_t>((file[i] >> 4) % 9 << 4 | (file[i] & 15) % 9);
        TestPicture picture = TestPicture::Open(folder.write(std::string("in") + c.extension, file));
        ASSERT_TRUE(picture.ok()) << c.extension;
        std::string name = folder.path("out");
        ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(picture.doc().Type), name), "");
        EXPECT_EQ(name, folder.path(std::string("out") + c.extension));
        EXPECT_EQ(ReadAll(name), file) << c.extension;
    }
}

TEST(WritePicture, TheWriterChoosesTheExtension)
{
    TempFolder folder;
    TestPicture picture = TestPicture::New(PictureType::Mic);
    struct Case {
        std::string given, written;
    };
    for (const Case& c : {Case{"picture.txt", "picture.mic"}, Case{"picture", "picture.mic"},
                          Case{"picture.MIC", "picture.MIC"}, Case{"v1.0/picture", "v1.0/picture.mic"}}) {
        QDir().mkpath(QString::fromStdString(folder.path("v1.0")));
        std::string name = folder.path(c.given);
        ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Mic), name), "");
        EXPECT_EQ(name, folder.path(c.written));
        EXPECT_EQ(ReadAll(name).size(), 7684u);
    }
}

TEST(WritePicture, AFailedWriteIsReportedAndLeavesNothingBehind)
{
    TempFolder folder;
    TestPicture picture = TestPicture::New(PictureType::Mic);
    std::string intoMissingFolder = folder.path("missing/picture.mic");
    EXPECT_NE(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Mic), intoMissingFolder), "");
    EXPECT_EQ(intoMissingFolder, folder.path("missing/picture.mic")) << "the name is only changed on success";

    QDir().mkdir(QString::fromStdString(folder.path("taken.mic")));
    std::string ontoFolder = folder.path("taken.mic");
    EXPECT_NE(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Mic), ontoFolder), "");
    EXPECT_EQ(QDir(QString::fromStdString(folder.path(""))).entryList(QDir::Files).size(), 0);
}

TEST(Gr9Format, OnlyTheHueOfTheFirstColourByteIsKept)
{
    TempFolder folder;
    Bytes file(7684, 0);
    file[7680] = 0x47;
    file[7681] = 0x12;
    TestPicture picture = TestPicture::Open(folder.write("a.gr9", file));
    EXPECT_EQ(picture.doc().Colors1[0], 0x40);
    EXPECT_EQ(picture.doc().Colors1[1], 0x12);
    EXPECT_EQ(picture.doc().Colors2[15], 15);
}

// A file cut short shows the screen bytes it holds, then empty lines, and
// takes its colours from its last bytes, as a longer one does.
TEST(SingleLayerFormats, AFileCutShortShowsWhatItHolds)
{
    struct Case {
        const char* Extension;
        std::vector<std::uint8_t> ExpectedColours; // Colors1 from the start
    };
    const Bytes shortFile = PatternBytes(2002, 7); // no whole number of lines, with or without colours
    const Case cases[] = {
        {".gr9", {static_cast<std::uint8_t>(shortFile[1998] & 0xF0), shortFile[1999], shortFile[2000], shortFile[2001]}},
        {".g10", Slice(shortFile, 1993, 9)},
        {".g11", {0}},
    };
    Bytes wholeScreen = shortFile;
    wholeScreen.resize(7680, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Extension);
        TempFolder folder;
        TestPicture cut = TestPicture::Open(folder.write(std::string("cut") + c.Extension, shortFile));
        TestPicture whole = TestPicture::Open(folder.write(std::string("whole") + c.Extension, wholeScreen));
        ASSERT_TRUE(cut.ok());
        EXPECT_EQ(cut.doc().Height, 192);
        EXPECT_EQ(Bytes(cut.doc().Colors1.begin(), cut.doc().Colors1.begin() + c.ExpectedColours.size()),
                  c.ExpectedColours);
        EXPECT_EQ(cut.values(), whole.values());
        EXPECT_NE(cut.value(0, 0), cut.value(0, 100)) << "the fixture's first line differs from the empty ones";
    }
}

TEST(G11Format, SaveEmptyFileRewritesOnlyTheFirstLayer)
{
    TestPicture picture = TestPicture::New(PictureType::G11);
    picture.setValue(0, 0, 0x0A);
    const auto colors1 = picture.doc().Colors1;
    const auto colors2 = picture.doc().Colors2;
    picture.state.Screen.LayerData2.fill(0x55);
    EncodeScreenMemory(picture.canvas(), picture.state.Screen);
    EXPECT_EQ(picture.state.Screen.LayerData1[0], 0xA0);
    EXPECT_EQ(picture.state.Screen.LayerData2[0], 0x55);
    EXPECT_EQ(picture.doc().Colors1, colors1);
    EXPECT_EQ(picture.doc().Colors2, colors2);
}

// ---- PIC ----------------------------------------------------------------

// Literal records of at most 127 bytes each.
Bytes Literals(const Bytes& data)
{
    Bytes packed;
    for (std::size_t i = 0; i < data.size(); i += 127) {
        const std::size_t n = std::min<std::size_t>(127, data.size() - i);
        packed.push_back(static_cast<std::uint8_t>(128 + n));
        packed.insert(packed.end(), data.begin() + i, data.begin() + i + n);
    }
    return packed;
}

TEST(PicFormat, HorizontalModeFillsLinesAndTakesTheHeaderColours)
{
    TempFolder folder;
    const Bytes screen = PatternBytes(40 * 192, 5);
    TestPicture picture = TestPicture::Open(folder.write("h.pic", PicFile({}, Literals(screen))));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.doc().Type, PictureType::Mic);
    EXPECT_EQ(picture.doc().Width, 160);
    EXPECT_EQ(Bytes(picture.doc().Colors1.begin(), picture.doc().Colors1.begin() + 4), (Bytes{0x0E, 0x24, 0x46, 0x88}));
    EXPECT_EQ(Slice(picture.state.Screen.LayerData1, 0, 7680), screen);
}

TEST(PicFormat, VerticalModeSplitsEachColumnIntoEvenAndOddLines)
{
    TempFolder folder;
    Bytes column(192);
    for (int i = 0; i < 192; ++i)
        column[i] = static_cast<std::uint8_t>(i);
    PicHeader header;
    header.mode = 1;
    TestPicture picture = TestPicture::Open(folder.write("v.pic", PicFile(header, Literals(column))));
    const ScreenBuffer& layer = picture.state.Screen.LayerData1;
    EXPECT_EQ(layer[0 * 40], 0);
    EXPECT_EQ(layer[2 * 40], 1);
    EXPECT_EQ(layer[1 * 40], 96);
    EXPECT_EQ(layer[191 * 40], 191);
    EXPECT_EQ(layer[1], 0) << "only one column was complete";
}

TEST(PicFormat, NarrowPictureKeepsItsWidthAndSavesAsFullMicLines)
{
    TempFolder folder;
    PicHeader header;
    header.lineBytes = 32;
    const Bytes screen = PatternBytes(32 * 192, 9);
    TestPicture picture = TestPicture::Open(folder.write("n.pic", PicFile(header, Literals(screen))));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.doc().Width, 128);
    EXPECT_EQ(picture.bitmap().width(), 256);

    std::string name = folder.path("n.mic");
    ASSERT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(PictureType::Mic), name), "");
    const Bytes mic = ReadAll(name);
    ASSERT_EQ(mic.size(), 7684u);
    EXPECT_EQ(Slice(mic, 40, 32), Slice(screen, 32, 32));
    EXPECT_EQ(Slice(mic, 72, 8), Bytes(8, 0));

    // The screen memory keeps the picture's own line length, so a render after
    // the refresh shows the same picture.
    const Bytes before = picture.values();
    EncodeScreenMemory(picture.canvas(), picture.state.Screen);
    picture.render();
    EXPECT_EQ(picture.values(), before);
}

TEST(PicFormat, RunsAndLongCounts)
{
    TempFolder folder;
    PicHeader header;
    header.lines = 200; // only 192 are stored
    // Run of 0 with a two-byte count of 0: 65536 bytes, more than the picture holds.
    TestPicture picture = TestPicture::Open(folder.write("r.pic", PicFile(header, Bytes{0x00, 0x00, 0x00, 0xA5})));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.state.Screen.LayerData1[0], 0xA5);
    EXPECT_EQ(picture.state.Screen.LayerData1[7679], 0xA5);
    EXPECT_EQ(picture.state.Screen.LayerData1[7680], 0x00);

    // Short runs, then the data ends inside a line: that line is not stored.
    TestPicture partial = TestPicture::Open(folder.write("p.pic", PicFile({}, Bytes{50, 0x11, 0x80 + 3, 1, 2, 3})));
    EXPECT_EQ(partial.state.Screen.LayerData1[39], 0x11);
    EXPECT_EQ(partial.state.Screen.LayerData1[40], 0x00);
}

TEST(PicFormat, RefusedAndUnusualFiles)
{
    TempFolder folder;
    PicHeader odd;
    odd.lineBytes = 41;
    EXPECT_EQ(TestPicture::Open(folder.write("odd.pic", PicFile(odd, {}))).opened.Prepared.Status, OpenStatus::Refused);
    EXPECT_EQ(TestPicture::Open(folder.write("empty.pic", {})).opened.Prepared.Status, OpenStatus::Refused);

    PicHeader unknownMode;
    unknownMode.mode = 3;
    TestPicture blank = TestPicture::Open(folder.write("m.pic", PicFile(unknownMode, Bytes{10, 0x77})));
    ASSERT_TRUE(blank.ok());
    EXPECT_EQ(blank.state.Screen.LayerData1[0], 0) << "an unknown mode decodes nothing";
    EXPECT_EQ(blank.doc().Colors1[0], 0x0E);

    PicHeader shortHeader;
    shortHeader.headerLength = 5; // below the 22 bytes really there: the data follows them
    TestPicture early = TestPicture::Open(folder.write("s.pic", PicFile(shortHeader, Bytes{40, 0x3C})));
    ASSERT_TRUE(early.ok());
    EXPECT_EQ(early.state.Screen.LayerData1[0], 0x3C);
}

} // namespace
} // namespace qw::test
