/*
 * Checks that a document's change scope puts back the picture, both register tables and the
 * changed flag when it is rolled back or abandoned, and that a committed scope becomes a single
 * undo step. DocumentState snapshots exactly those four parts and compares them, and
 * ChangeEverything alters one item in the picture and in each table, so a restore that misses any
 * part fails the comparison. Each test opens a scope with beginChange, applies changes through it,
 * then ends it by rollBack, by commit or by letting it go out of scope.
 */
#include "support/GuiTest.h"

#include "core/PixelModel.h"
#include "ui/document/ChangeScope.h"
#include "ui/document/DocumentWindow.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// Everything a scope must put back: the picture, both register tables and
// the changed flag.
struct DocumentState {
    PictureBitmap Bitmap;
    std::array<std::uint8_t, 16> Colors1;
    std::array<std::uint8_t, 16> Colors2;
    bool Modified;

    static DocumentState Of(const DocumentWindow& document)
    {
        const DocumentRecord& doc = document.record();
        return {document.bitmap(), doc.Colors1, doc.Colors2, doc.Modified};
    }
    bool operator==(const DocumentState& other) const
    {
        // The sizes are compared first so that, through short-circuiting, std::equal only walks
        // width times height entries from row 0 when both bitmaps hold the same number.
        return Bitmap.width() == other.Bitmap.width() && Bitmap.height() == other.Bitmap.height() &&
               std::equal(Bitmap.row(0), Bitmap.row(0) + Bitmap.width() * Bitmap.height(), other.Bitmap.row(0)) &&
               Colors1 == other.Colors1 && Colors2 == other.Colors2 && Modified == other.Modified;
    }
};

// Touches the picture and register 1 of the first table and register 2 of the second, so each part
// a scope must restore has changed.
void ChangeEverything(Canvas& canvas)
{
    PutColumn(canvas.Bitmap, 3, 4, 0x123456, 0x21);
    canvas.Doc.Colors1[1] = 0x36;
    canvas.Doc.Colors2[2] = 0x84;
}

TEST(ChangeScope, RollingBackRestoresPictureRegistersAndChangedFlagExactly)
{
    // Runs once with the flag clear and once with it set, so a rollback must put back whichever
    // value was there rather than simply clearing it.
    for (const bool modifiedBefore : {false, true}) {
        SCOPED_TRACE(modifiedBefore ? "changed before" : "unchanged before");
        EditorFixture editor;
        DocumentWindow& document = *editor.newPicture(PictureType::Inp);
        document.record().Modified = modifiedBefore;
        const DocumentState before = DocumentState::Of(document);

        ChangeScope scope = document.beginChange();
        ASSERT_TRUE(scope.isOpen());
        scope.apply(ChangeEverything);
        // A second change in the same scope: rolling back must undo both, back to the state before
        // the first.
        scope.apply([](Canvas& canvas) { PutColumn(canvas.Bitmap, 9, 9, 0x654321, 0x12); });
        EXPECT_FALSE(DocumentState::Of(document) == before);
        // Applying through the scope marks the document changed at once, before any commit.
        EXPECT_TRUE(document.record().Modified);
        scope.rollBack();

        EXPECT_TRUE(DocumentState::Of(document) == before);
        EXPECT_FALSE(document.canUndo()) << "a rolled-back scope leaves no undo step";
        EXPECT_FALSE(scope.isOpen());
    }
}

TEST(ChangeScope, ACommittedScopeIsOneUndoStepWhateverItsLiveChanges)
{
    EditorFixture editor;
    DocumentWindow& document = *editor.newPicture(PictureType::Mic);
    const DocumentState before = DocumentState::Of(document);
    {
        ChangeScope scope = document.beginChange();
        for (int preview = 0; preview < 3; ++preview) {
            // Each pass restarts the scope and applies the changes again, as a live preview would;
            // the commit must still leave one step whose undo reaches the state before the loop.
            scope.restart();
            scope.apply(ChangeEverything);
        }
        ASSERT_TRUE(scope.commit());
    }
    const DocumentState after = DocumentState::Of(document);
    EXPECT_TRUE(after.Modified);
    document.moveInHistory(&UndoHistory::Undo);
    DocumentState undone = DocumentState::Of(document);
    undone.Modified = before.Modified; // undo marks the document changed
    EXPECT_TRUE(undone == before);
    EXPECT_FALSE(document.canUndo()) << "the previews were one step";
}

TEST(ChangeScope, AnAbandonedScopeRollsBack)
{
    EditorFixture editor;
    DocumentWindow& document = *editor.newPicture(PictureType::Mic);
    const DocumentState before = DocumentState::Of(document);
    {
        ChangeScope scope = document.beginChange();
        scope.apply(ChangeEverything);
    }
    // The block ended with neither commit nor rollBack, so destroying the scope alone must have
    // rolled the change back.
    EXPECT_TRUE(DocumentState::Of(document) == before);
}

} // namespace
} // namespace qw::test
