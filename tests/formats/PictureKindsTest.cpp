// Properties every row of the picture-kind table must have. The tests loop
// over the table, so a new kind is covered without editing them.
#include "formats/PictureKinds.h"

#include "core/ColorGrid.h"
#include "document/NewImageState.h"
#include "support/SampleFiles.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace qw::test {
namespace {

// The colours the grid offers: those of the registers the kind shows.
std::vector<Color> ShownRegisters(TestPicture& picture)
{
    ColorGrid grid;
    BuildCellTable(grid, picture.canvas());
    std::vector<Color> shown;
    for (int cell = 0; cell < 256; ++cell)
        if (grid.CellAllowed[cell])
            shown.push_back(grid.CellColors[cell]);
    return shown;
}

// Saved, reopened and saved again, a picture of every kind gives the same
// file, kind, size and registers: the writer and the reader of a row agree.
TEST(PictureKinds, EveryKindSurvivesSaveAndReopen)
{
    for (const PictureKind& kind : Kinds()) {
        SCOPED_TRACE(kind.Name);
        TempFolder folder;
        TestPicture original = samples::PatternedPicture(kind.Type);
        std::string first = folder.path("first");
        ASSERT_EQ(WritePicture(original.canvas(), original.state.Screen, kind, first), "");
        EXPECT_EQ(first, folder.path(std::string("first") + kind.SaveExtension));

        TestPicture reopened = TestPicture::Open(first);
        ASSERT_TRUE(reopened.ok()) << reopened.opened.Prepared.Message;
        EXPECT_EQ(reopened.doc().Type, kind.Type);
        EXPECT_EQ(reopened.doc().Height, kind.Geometry.Height);
        EXPECT_EQ(reopened.doc().ColorCount, kind.Geometry.ColorCount);
        EXPECT_EQ(ShownRegisters(reopened), ShownRegisters(original));

        std::string second = folder.path("second");
        ASSERT_EQ(WritePicture(reopened.canvas(), reopened.state.Screen, kind, second), "");
        EXPECT_EQ(ReadAll(second), ReadAll(first));
    }
}

TEST(PictureKinds, LookupsFindTheirRow)
{
    std::set<std::string> extensions;
    for (const PictureKind& kind : Kinds()) {
        SCOPED_TRACE(kind.Name);
        EXPECT_EQ(FindKind(kind.Type), &kind);
        EXPECT_EQ(KindForSaveExtension(std::string("a/b") + kind.SaveExtension), &kind);
        EXPECT_EQ(ReaderForExtension(QString(kind.SaveExtension).toUpper().toStdString()), kind.Read)
            << "a kind reads the files it writes";
        for (const FileExtension& extension : kind.Extensions)
            EXPECT_TRUE(extensions.insert(extension.Name).second) << extension.Name << " belongs to two kinds";
    }
    EXPECT_EQ(FindKind(PictureType::Gr8), nullptr);
    EXPECT_EQ(FindKind(static_cast<PictureType>(PictureTypeCount)), nullptr);
    EXPECT_EQ(ReaderForExtension("picture.apc"), KindOf(PictureType::Plm).Read);
    EXPECT_EQ(ReaderForExtension("picture.Pic"), ReaderForExtension("x.PIC"));
    EXPECT_EQ(ReaderForExtension("folder.mic/picture"), nullptr);
    EXPECT_EQ(KindForSaveExtension("picture.pic"), nullptr) << "PIC is read, never written";
}

// Every kind can be made from the New Image dialog, directly or through the
// kind that shares its item, and the grid it offers has as many cells as
// the kind has colours.
TEST(PictureKinds, NewImageItemsAndGridsMatchTheKinds)
{
    for (const PictureKind& kind : Kinds()) {
        SCOPED_TRACE(kind.Name);
        NewImageState choice;
        SetNewImageType(choice, kind.Type);
        const PictureKind& made = KindOf(SelectedType(choice));
        EXPECT_EQ(made.NewImage.Interlaced, kind.NewImage.Interlaced);
        EXPECT_EQ(made.NewImage.Item, kind.NewImage.Item);
        EXPECT_EQ(NewImageItems(kind.NewImage.Interlaced).at(static_cast<std::size_t>(kind.NewImage.Item)),
                  made.NewImage.Caption);

        int allowed = 0;
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 16; ++column)
                if (IsCellAllowed(kind, row, column)) {
                    ++allowed;
                    EXPECT_LT(column, kind.GridColumns);
                    EXPECT_LT(row, kind.GridRows);
                }
        EXPECT_EQ(allowed, kind.Geometry.ColorCount);
    }
}

std::vector<std::uint8_t> Ramp(int step, int count = 16)
{
    std::vector<std::uint8_t> table(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n)
        table[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n * step);
    return table;
}

std::vector<std::uint8_t> Prefix(const std::array<std::uint8_t, 16>& table, std::size_t count)
{
    return std::vector<std::uint8_t>(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(count));
}

// A new picture of every kind the New Image dialog offers starts from its
// kind's colours: each row gives the first entries of both tables that the
// kind defines.
TEST(PictureKinds, ANewPictureHasItsKindsColours)
{
    struct Case {
        PictureType Type;
        std::vector<std::uint8_t> First, Second;
        int Height = 0; // 0: stated elsewhere
    };
    const std::vector<std::uint8_t> cinAndInp = {0x00, 0x04, 0x08, 0x0C};
    const Case cases[] = {
        {PictureType::Mic, {0x00, 0x2E, 0x5C, 0x8A}, {}},
        {PictureType::Gr9, {0x00}, Ramp(1)},
        {PictureType::G10, Ramp(28, 9), {}},
        {PictureType::G11, {0x00}, Ramp(16)},
        {PictureType::Inp, cinAndInp, cinAndInp},
        {PictureType::Raw, {0x00, 0x02, 0x04, 0x06}, {0x00, 0x30, 0x70, 0xD2}},
        {PictureType::Cin, {0x00, 0x04, 0x08, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Ramp(16)},
        {PictureType::Hip, {0x00, 0x00, 0x02, 0x04, 0x06, 0x08, 0x0A, 0x0C, 0x0E, 0, 0, 0, 0, 0, 0, 0}, Ramp(1)},
        {PictureType::Rip, {0x00, 0x10, 0x30, 0x50, 0x70, 0x90, 0xB0, 0xD0, 0xF0, 0, 0, 0, 0, 0, 0, 0}, Ramp(1), 238},
        {PictureType::Plm, Ramp(1), Ramp(16)},
        {PictureType::Pzm, Ramp(1), Ramp(16)},
    };
    std::set<PictureType> offered;
    for (const PictureKind& kind : Kinds())
        if (kind.NewImage.Caption != nullptr)
            offered.insert(kind.Type);
    std::set<PictureType> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(KindOf(c.Type).Name);
        covered.insert(c.Type);
        auto picture = TestPicture::New(c.Type);
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(picture.doc().Type, c.Type);
        if (c.Height != 0) {
            EXPECT_EQ(picture.doc().Height, c.Height);
        }
        EXPECT_EQ(Prefix(picture.doc().Colors1, c.First.size()), c.First);
        EXPECT_EQ(Prefix(picture.doc().Colors2, c.Second.size()), c.Second);
    }
    EXPECT_EQ(covered, offered) << "a row for every kind the New Image dialog offers";
}

} // namespace
} // namespace qw::test
