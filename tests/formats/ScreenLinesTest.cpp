// Pictures of one screen (MIC, GR9, G10, G11) have the lines their files
// have: n lines of 40 bytes, n up to 240, then the kind's colour bytes.
#include "convert/IndexedImport.h"
#include "document/UndoHistory.h"
#include "effects/EffectPipeline.h"
#include "export/IndexedExport.h"
#include "formats/PictureKinds.h"
#include "formats/PictureSaving.h"

#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

constexpr int TallLines = 240;
constexpr std::size_t LineBytes = 40;

// A screen whose last 48 lines hold a pattern over empty ones (of a 240-line
// screen, the lines past the standard 192), then the colour bytes. Pixel
// nibbles are kept to what the kind can show.
Bytes TallFile(PictureType type, int lines, std::size_t colorBytes, std::uint32_t seed)
{
    Bytes file = PatternBytes(lines * LineBytes + colorBytes, seed);
    std::fill(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::max(lines - 48, 0) * LineBytes), 0);
    if (type == PictureType::G10)
        for (std::size_t i = 0; i < lines * LineBytes; ++i) // nine registers: pixel nibbles 0 to 8
            file[i] = static_cast<std::uint8_t>((file[i] >> 4) % 9 << 4 | (file[i] & 15) % 9);
    if (type == PictureType::Gr9)
        file[lines * LineBytes] &= 0xF0; // only the hue of the first colour is kept
    return file;
}

Bytes Colors(TestPicture& picture, std::size_t count)
{
    const auto& table = picture.doc().Colors1;
    return Bytes(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(count));
}

std::string Saved(TestPicture& picture, const TempFolder& folder, const std::string& name)
{
    std::string written = folder.path(name);
    EXPECT_EQ(WritePicture(picture.canvas(), picture.state.Screen, KindOf(picture.doc().Type), written), "");
    return written;
}

struct LayoutCase {
    const char* Extension;
    PictureType Type;
    int Lines;
    std::size_t ColorBytes;
    Bytes DefaultColors; // empty when the file's own colours are expected
};

TEST(ScreenLines, AFileOfNLinesOpensAsNLinesAndSavesBackByteForByte)
{
    const Bytes micDefaults{0x00, 0x2E, 0x5C, 0x8A};
    const LayoutCase cases[] = {
        {".mic", PictureType::Mic, 240, 4, {}},
        {".mic", PictureType::Mic, 240, 0, micDefaults},
        {".mic", PictureType::Mic, 180, 0, micDefaults},
        {".mic", PictureType::Mic, 200, 4, {}},
        {".gr9", PictureType::Gr9, 240, 4, {}},
        {".gr9", PictureType::Gr9, 100, 4, {}},
        {".g10", PictureType::G10, 240, 9, {}},
        {".g11", PictureType::G11, 240, 0, {}},
        {".g11", PictureType::G11, 50, 0, {}},
    };
    for (const LayoutCase& c : cases) {
        const Bytes file = TallFile(c.Type, c.Lines, c.ColorBytes, 11);
        SCOPED_TRACE(std::string(c.Extension) + " of " + std::to_string(file.size()) + " bytes");
        TempFolder folder;
        TestPicture picture = TestPicture::Open(folder.write(std::string("in") + c.Extension, file));
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(picture.opened.Prepared.Note, "");
        EXPECT_FALSE(picture.doc().ReadFromNoLayout);
        EXPECT_EQ(picture.doc().Type, c.Type);
        EXPECT_EQ(picture.doc().Height, c.Lines);
        EXPECT_EQ(picture.bitmap().height(), c.Lines);
        if (!c.DefaultColors.empty())
            EXPECT_EQ(Colors(picture, 4), c.DefaultColors) << "a file without colour bytes keeps the defaults";
        else if (c.Type != PictureType::G11)
            EXPECT_EQ(Colors(picture, c.ColorBytes), Bytes(file.end() - static_cast<std::ptrdiff_t>(c.ColorBytes),
                                                          file.end()));
        Bytes lastLine;
        for (int column = 0; column < 160; ++column)
            lastLine.push_back(picture.value(column, c.Lines - 1));
        EXPECT_NE(lastLine, Bytes(160, lastLine[0])) << "the last line shows the pattern";

        const Bytes saved = ReadAll(Saved(picture, folder, "out"));
        if (c.ColorBytes > 0 || c.Type == PictureType::G11)
            EXPECT_EQ(saved, file);
        else // a colourless MIC is saved with its colours after the screen
            EXPECT_EQ(Bytes(saved.begin(), saved.end() - 4), file);
    }
}

// What each road does with a picture of 240 lines: painting and undoing its
// last line, an effect that carries its first line to its last, and the
// indexed export.
TEST(ScreenLines, EveryRoadKeepsTheLastLines)
{
    TempFolder folder;
    const Bytes file = TallFile(PictureType::Mic, TallLines, 4, 5);
    TestPicture picture = TestPicture::Open(folder.write("tall.mic", file));
    ASSERT_TRUE(picture.ok());

    const Bytes before = picture.values();
    const SnapshotBytes snapshot = EncodeSnapshot(picture.bitmap(), picture.doc());
    picture.setValue(3, TallLines - 1, 0x20);
    ASSERT_NE(picture.values(), before);
    ASSERT_TRUE(DecodeSnapshot(snapshot, picture.bitmap(), picture.doc()));
    EXPECT_EQ(picture.values(), before) << "undo brings the last line back";

    picture.setValue(0, 0, 0x30);
    const EffectSpec& flip = *FindEffect(7);
    Selection selection;
    Canvas canvas = picture.canvas();
    ApplyEffect(canvas, flip, flip.defaults(), selection);
    EXPECT_EQ(picture.value(0, TallLines - 1), 0x30) << "the flip reaches the last line";
    const Bytes saved = ReadAll(Saved(picture, folder, "flipped"));
    ASSERT_EQ(saved.size(), file.size());
    EXPECT_EQ(saved[(TallLines - 1) * LineBytes] >> 6, 3) << "and the file keeps it";

    const IndexedPicture exported = MakeIndexedExport(picture.canvas());
    EXPECT_EQ(exported.Height, TallLines);
}

// The indexed export of a 240-line picture imports back as the same file;
// rows past 240 are left out.
TEST(ScreenLines, AnIndexedExportImportsBackWithEveryLine)
{
    TempFolder folder;
    Bytes file = TallFile(PictureType::Mic, TallLines, 4, 8);
    std::copy_n(Bytes{0x00, 0x24, 0x46, 0x88}.begin(), 4, file.end() - 4);
    TestPicture picture = TestPicture::Open(folder.write("tall.mic", file));
    ASSERT_TRUE(picture.ok());
    IndexedPicture exported = MakeIndexedExport(picture.canvas());
    ASSERT_EQ(exported.Height, TallLines);
    const AtariColors& palette = picture.state.ThePalette.AtariPalette;
    ConvertedPicture imported = ConvertIndexedPicture(exported, palette);
    EXPECT_EQ(imported.Extension, ".mic");
    EXPECT_EQ(imported.Bytes, file);

    exported.Height += 10;
    exported.Indices.resize(exported.Indices.size() + 10 * static_cast<std::size_t>(exported.Width), 0);
    EXPECT_EQ(ConvertIndexedPicture(exported, palette).Bytes, file);
}

// A file of a kind that keeps fewer lines than the picture has: how many it
// keeps, for the note that says the rest are lost.
TEST(ScreenLines, TheLinesAFileOfAnotherKindKeeps)
{
    DocumentRecord tall;
    tall.Type = PictureType::Mic;
    tall.Height = TallLines;
    EXPECT_EQ(LinesWritten(tall, KindOf(PictureType::G11), false), TallLines);
    EXPECT_EQ(LinesWritten(tall, KindOf(PictureType::G10), true), 192) << "a colour match makes the kind's lines";
    EXPECT_EQ(LinesWritten(tall, KindOf(PictureType::Inp), false), 200);
    EXPECT_EQ(LinesKeptNote(KindOf(PictureType::Inp), 200, TallLines),
              "INP files hold 200 lines here: the last 40 of the picture's 240 are not kept");
    DocumentRecord inp;
    inp.Type = PictureType::Inp;
    inp.Height = 200;
    EXPECT_EQ(LinesWritten(inp, KindOf(PictureType::Mic), false), 192);
}

TEST(ScreenLines, ANewMicHasTheLinesTheNewImageChoiceGives)
{
    for (const int lines : NewMicLineChoices) {
        TestPicture picture;
        SetNewImageType(picture.newImage, PictureType::Mic);
        picture.newImage.MicLines = lines;
        picture.opened = OpenPicture(picture.state, picture.newImage, "image0");
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(picture.doc().Height, lines);
        EXPECT_EQ(picture.bitmap().height(), lines);
        EXPECT_EQ(Status(picture.newImage).Memory, lines * 40 + 4);
        TempFolder folder;
        EXPECT_EQ(ReadAll(Saved(picture, folder, "new")).size(), static_cast<std::size_t>(lines * 40 + 4));
    }
    NewImageState gr9;
    SetNewImageType(gr9, PictureType::Gr9);
    gr9.MicLines = 240;
    EXPECT_EQ(SelectedLines(gr9), 192) << "only MIC takes the lines choice";
}

} // namespace
} // namespace qw::test
