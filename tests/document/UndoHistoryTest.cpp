#include "document/UndoHistory.h"

#include "core/LineRegisters.h"
#include "support/TestPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// A MIC picture with its own history in a private folder.
struct UndoFixture {
    TempFolder folder;
    TestPicture picture = TestPicture::New(PictureType::Mic);
    UndoHistory history{folder.path("history")};

    // One change as the editor makes it: a snapshot first, then the pixels.
    void stroke(int n)
    {
        ASSERT_EQ(history.SaveUndo(picture.bitmap(), picture.doc()), "");
        picture.setValue(n % 160, n / 160, static_cast<std::uint8_t>(1 + n % 3));
    }

    bool undo() { return history.Undo(picture.bitmap(), picture.doc()).Restored; }
    bool redo() { return history.Redo(picture.bitmap(), picture.doc()).Restored; }
};

TEST(UndoHistory, NewHistoryHasNothingToUndoOrRedo)
{
    UndoFixture f;
    EXPECT_FALSE(f.history.canUndo());
    EXPECT_FALSE(f.history.canRedo());
    const Bytes before = f.picture.values();
    EXPECT_FALSE(f.history.Undo(f.picture.bitmap(), f.picture.doc()).Moved);
    EXPECT_FALSE(f.history.Redo(f.picture.bitmap(), f.picture.doc()).Moved);
    EXPECT_EQ(f.picture.values(), before);
}

TEST(UndoHistory, UndoesAndRedoesOneStroke)
{
    UndoFixture f;
    const Bytes before = f.picture.values();
    f.stroke(0);
    const Bytes after = f.picture.values();
    ASSERT_NE(before, after);
    EXPECT_TRUE(f.history.canUndo());
    EXPECT_FALSE(f.history.canRedo());

    ASSERT_TRUE(f.undo());
    EXPECT_EQ(f.picture.values(), before);
    EXPECT_FALSE(f.history.canUndo());
    EXPECT_TRUE(f.history.canRedo());

    ASSERT_TRUE(f.redo());
    EXPECT_EQ(f.picture.values(), after);
    EXPECT_TRUE(f.history.canUndo());
    EXPECT_FALSE(f.history.canRedo());
}

TEST(UndoHistory, ANewStrokeAfterUndoDropsTheRedo)
{
    UndoFixture f;
    f.stroke(0);
    const Bytes afterFirst = f.picture.values();
    f.stroke(1);
    ASSERT_TRUE(f.undo());
    EXPECT_EQ(f.picture.values(), afterFirst);
    EXPECT_TRUE(f.history.canRedo());

    f.stroke(2);
    const Bytes afterThird = f.picture.values();
    EXPECT_FALSE(f.history.canRedo());
    EXPECT_FALSE(f.redo());
    EXPECT_EQ(f.picture.values(), afterThird);

    ASSERT_TRUE(f.undo());
    EXPECT_EQ(f.picture.values(), afterFirst);
    ASSERT_TRUE(f.redo());
    EXPECT_EQ(f.picture.values(), afterThird);
}

struct DepthCase {
    int Strokes;
    int Undoable;
};

class UndoDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(UndoDepth, KeepsTheFourteenMostRecentStates)
{
    const DepthCase c = GetParam();
    UndoFixture f;
    std::vector<Bytes> states{f.picture.values()}; // states[n]: after n strokes
    for (int n = 0; n < c.Strokes; ++n) {
        f.stroke(n);
        states.push_back(f.picture.values());
    }
    int undone = 0;
    while (f.history.canUndo()) {
        ASSERT_TRUE(f.undo());
        ++undone;
        ASSERT_EQ(f.picture.values(), states[static_cast<std::size_t>(c.Strokes - undone)]) << "undo " << undone;
    }
    EXPECT_EQ(undone, c.Undoable);

    int redone = 0;
    while (f.history.canRedo()) {
        ASSERT_TRUE(f.redo());
        ++redone;
    }
    EXPECT_EQ(redone, c.Undoable);
    EXPECT_EQ(f.picture.values(), states.back());
}

INSTANTIATE_TEST_SUITE_P(Strokes, UndoDepth,
                         testing::Values(DepthCase{1, 1}, DepthCase{14, 14}, DepthCase{15, 14}, DepthCase{20, 14},
                                         DepthCase{40, 14}));

TEST(UndoHistory, RestoresTheColourTablesWithThePixels)
{
    UndoFixture f;
    const auto colors1 = f.picture.doc().Colors1;
    const auto colors2 = f.picture.doc().Colors2;
    ASSERT_EQ(f.history.SaveUndo(f.picture.bitmap(), f.picture.doc()), "");
    f.picture.doc().Colors1[1] = 0x46;
    f.picture.doc().Colors2[15] = 0x9A;
    f.picture.setValue(3, 4, 2);

    ASSERT_TRUE(f.undo());
    EXPECT_EQ(f.picture.doc().Colors1, colors1);
    EXPECT_EQ(f.picture.doc().Colors2, colors2);
    EXPECT_EQ(f.picture.value(3, 4), 0);

    ASSERT_TRUE(f.redo());
    EXPECT_EQ(f.picture.doc().Colors1[1], 0x46);
    EXPECT_EQ(f.picture.doc().Colors2[15], 0x9A);
    EXPECT_EQ(f.picture.value(3, 4), 2);
}

// A CIN picture's line register tables go back with an undo, and come and
// go with it: a picture that had none gets none back.
TEST(UndoHistory, RestoresTheLineRegisterTables)
{
    TempFolder folder;
    TestPicture picture = TestPicture::New(PictureType::Cin);
    UndoHistory history(folder.path("history"));
    const Bytes tables = PatternBytes(LineTablesBytes);
    picture.doc().LineRegisters = tables;

    ASSERT_EQ(history.SaveUndo(picture.bitmap(), picture.doc()), "");
    SetRegisterOnEveryLine(picture.doc(), 2, 0x46);
    ASSERT_EQ(history.SaveUndo(picture.bitmap(), picture.doc()), "");
    picture.doc().LineRegisters.clear();

    ASSERT_TRUE(history.Undo(picture.bitmap(), picture.doc()).Restored);
    EXPECT_EQ(picture.doc().LineRegisters.size(), tables.size());
    EXPECT_FALSE(RegisterDiffersByLine(picture.doc(), 2));
    ASSERT_TRUE(history.Undo(picture.bitmap(), picture.doc()).Restored);
    EXPECT_EQ(picture.doc().LineRegisters, tables);
    ASSERT_TRUE(history.Redo(picture.bitmap(), picture.doc()).Restored);
    ASSERT_TRUE(history.Redo(picture.bitmap(), picture.doc()).Restored);
    EXPECT_TRUE(picture.doc().LineRegisters.empty());
}

TEST(UndoHistory, NumbersItsFilesInARingOfSixteen)
{
    UndoFixture f;
    const QDir folder(QString::fromStdString(f.folder.path("history")));
    const auto files = [&] { return folder.entryList({"~qwkundo*.tmp"}, QDir::Files); };

    f.stroke(0);
    EXPECT_EQ(files(), QStringList{"~qwkundo0.tmp"});
    f.stroke(1);
    EXPECT_EQ(files(), QStringList({"~qwkundo0.tmp", "~qwkundo1.tmp"}));
    for (int n = 2; n < 16; ++n)
        f.stroke(n);
    EXPECT_EQ(files().size(), 16);

    // The 17th snapshot goes into the file of the oldest, and no 17th file appears.
    EXPECT_EQ(QFileInfo(QString::fromStdString(f.history.SnapshotFile(f.history.position()))).fileName(),
              "~qwkundo0.tmp");
    const SnapshotBytes seventeenth = EncodeSnapshot(f.picture.bitmap(), f.picture.doc());
    f.stroke(16);
    EXPECT_EQ(files().size(), 16);
    EXPECT_EQ(ReadAll(folder.filePath("~qwkundo0.tmp").toStdString()), seventeenth);
}

TEST(UndoHistory, SnapshotIsAStandardBitmapFileFollowedByTheColourTables)
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1[0] = 0x12;
    picture.doc().Colors2[15] = 0x34;
    picture.setValue(0, 0, 3); // top left, the last row of a bottom-up file
    const SnapshotBytes bytes = EncodeSnapshot(picture.bitmap(), picture.doc());
    ASSERT_EQ(bytes.size(), 54u + 320u * 192u * 4u + 32u);

    QImage image;
    ASSERT_TRUE(image.loadFromData(bytes.data(), static_cast<int>(bytes.size() - 32), "BMP"));
    EXPECT_EQ(image.size(), QSize(320, 192));
    for (const QPoint at : {QPoint(0, 0), QPoint(319, 191)})
        EXPECT_EQ(image.pixel(at) & 0xFFFFFF, picture.bitmap().row(at.y())[at.x()] & 0xFFFFFF); // both 0xRRGGBB
    // The free fourth byte of each pixel carries the pixel value.
    EXPECT_EQ(bytes[54 + 191 * 320 * 4 + 3], 3);
    EXPECT_EQ(bytes[bytes.size() - 32], 0x12);
    EXPECT_EQ(bytes.back(), 0x34);
}

TEST(UndoHistory, RefusesEveryDamagedSnapshotWithoutTouchingThePicture)
{
    PictureBitmap original(4, 3);
    for (std::size_t i = 0; i < original.pixels().size(); ++i)
        original.pixels()[i] = static_cast<PictureBitmap::Pixel>(0x01020304u * (i + 1));
    DocumentRecord record;
    record.Colors1.fill(7);
    record.LineRegisters.assign(LineTablesBytes, 9); // cut anywhere in them, a snapshot is damaged too
    const SnapshotBytes good = EncodeSnapshot(original, record);

    PictureBitmap target(4, 3);
    DocumentRecord targetRecord;
    const auto untouched = [&] {
        return target.pixels() == PictureBitmap(4, 3).pixels() && targetRecord.Colors1[0] == 0;
    };

    for (std::size_t length = 0; length < good.size(); ++length) {
        const SnapshotBytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_FALSE(DecodeSnapshot(truncated, target, targetRecord)) << "length " << length;
        ASSERT_TRUE(untouched()) << "length " << length;
    }
    const auto withField = [&](std::size_t at, std::uint32_t value) {
        SnapshotBytes bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        return bytes;
    };
    for (const SnapshotBytes& hostile : {withField(6, 512), withField(6, 0xFFFFFC00u),
                                         withField(10, 0xFFFFFFF0u), withField(10, 20), withField(18, 5),
                                         withField(22, 0x80000000u), withField(28, 24), withField(30, 3)}) {
        EXPECT_FALSE(DecodeSnapshot(hostile, target, targetRecord));
        EXPECT_TRUE(untouched());
    }
    PictureBitmap otherSize(6, 3);
    EXPECT_FALSE(DecodeSnapshot(good, otherSize, targetRecord));

    ASSERT_TRUE(DecodeSnapshot(good, target, targetRecord));
    EXPECT_EQ(target.pixels(), original.pixels());
    EXPECT_EQ(targetRecord.Colors1, record.Colors1);
    EXPECT_EQ(targetRecord.LineRegisters, record.LineRegisters);
}

TEST(UndoHistory, MissingSnapshotLeavesThePictureAsItIs)
{
    UndoFixture f;
    f.stroke(0);
    const Bytes after = f.picture.values();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(f.history.SnapshotFile(0))));

    const UndoHistory::Step step = f.history.Undo(f.picture.bitmap(), f.picture.doc());
    EXPECT_TRUE(step.Moved);
    EXPECT_FALSE(step.Restored);
    EXPECT_NE(step.Error, "");
    EXPECT_EQ(f.picture.values(), after);
    // The state kept by that Undo is still there.
    EXPECT_TRUE(f.redo());
    EXPECT_EQ(f.picture.values(), after);
}

TEST(UndoHistory, SnapshotThatCannotBeWrittenChangesNothing)
{
    TempFolder folder;
    const std::string blocker = folder.write("file", {1});
    TestPicture picture = TestPicture::New(PictureType::Mic);
    UndoHistory history(blocker + "/history"); // a folder inside a plain file cannot exist
    EXPECT_NE(history.SaveUndo(picture.bitmap(), picture.doc()), "");
    EXPECT_EQ(history.position(), 0);
    EXPECT_FALSE(history.canUndo());
}

TEST(UndoHistory, RemovesItsFolderWhenItGoes)
{
    TempFolder folder;
    const QString path = QString::fromStdString(folder.path("doc0"));
    {
        TestPicture picture = TestPicture::New(PictureType::Mic);
        UndoHistory history(path.toStdString());
        ASSERT_EQ(history.SaveUndo(picture.bitmap(), picture.doc()), "");
        ASSERT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
} // namespace qw::test
