/*
 * Checks the register strips each picture type offers, the texts describing a colour value, the
 * colour chooser and Edit Palette dialogs, and the Edit Palette command through the main window.
 * DialogFixture provides a filled 256-entry palette and a record with different values in every
 * register of both tables, and wires the dialog's callbacks to write into that record and count
 * the writes. EditPaletteCommand draws a dab in a RAW picture whose colour comes from one register
 * of each table, so a change to either register shows in the dab. Choose arranges the answer to
 * the modal chooser before EditRegister opens it.
 */
#include "support/GuiTest.h"
#include "support/ModalAnswer.h"

#include "ui/document/DocumentWindow.h"
#include "core/PixelModel.h"
#include "edit/DrawingPrimitives.h"
#include "formats/PictureKinds.h"
#include "ui/palette/ColorDialog.h"
#include "palette/ColorRegisters.h"
#include "ui/palette/EditPaletteDialog.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace qw::test {
namespace {

QString LabelText(const QWidget& dialog, const char* name) { return dialog.findChild<QLabel*>(name)->text(); }

TEST(ColorRegisters, StripsFollowThePictureType)
{
    struct Case {
        PictureType Type;
        RegisterStrips Expected;
    };
    // A quarter of the RAW type's colour count; the check at the end makes sure this expects a
    // real second strip.
    const int rawSecond = KindOf(PictureType::Raw).Geometry.ColorCount / 4;
    // Each expectation reads First, Second, ShowsGrid, FirstChoosable; for example CIN offers 4
    // registers in the first strip, none in the second, shows the grid, and starts its first strip
    // at register 1.
    const Case cases[] = {
        {PictureType::Mic, {4, 0, false, 0}}, {PictureType::G10, {9, 0, false, 0}}, {PictureType::Rip, {9, 0, true, 0}},
        {PictureType::Gr9, {1, 0, true, 0}},  {PictureType::Raw, {4, rawSecond, true, 0}}, {PictureType::Cin, {4, 0, true, 1}},
    };
    for (const Case& c : cases) {
        DocumentRecord doc;
        doc.Type = c.Type;
        doc.ColorCount = KindOf(c.Type).Geometry.ColorCount;
        const RegisterStrips strips = RegisterStripsOf(doc);
        EXPECT_EQ(strips.First, c.Expected.First) << KindOf(c.Type).Name;
        EXPECT_EQ(strips.Second, c.Expected.Second) << KindOf(c.Type).Name;
        EXPECT_EQ(strips.ShowsGrid, c.Expected.ShowsGrid) << KindOf(c.Type).Name;
        EXPECT_EQ(strips.FirstChoosable, c.Expected.FirstChoosable) << KindOf(c.Type).Name;
    }
    EXPECT_GT(rawSecond, 1);
}

TEST(ColorRegisters, ValueTextsAreTheChannelsAndTheValue)
{
    AtariColors palette{};
    palette[0x0A] = MakeColor(1, 22, 255);
    const ColorValueTexts texts = DescribeColorValue(palette, 0x0A);
    EXPECT_EQ(texts.Red, "1");
    EXPECT_EQ(texts.Green, "22");
    EXPECT_EQ(texts.Blue, "255");
    // The value is written in decimal and as two hex digits with a dollar sign: 0x0A gives 10 and
    // $0A.
    EXPECT_EQ(texts.Gtia, "10");
    EXPECT_EQ(texts.GtiaHex, "$0A");
}

struct DialogFixture : ::testing::Test {
    AtariColors palette{};
    ColorGrid grid;
    DocumentRecord doc;
    int changes = 0;

    DialogFixture()
    {
        TestApplication();
        // The red channel equals the colour value, so the Red label shows the value in decimal:
        // 0x96 shows as 150.
        for (int i = 0; i < 256; ++i)
            palette[i] = MakeColor(i, 255 - i, i / 2);
    }

    void makeRecord(PictureType type)
    {
        doc.Type = type;
        doc.ColorCount = KindOf(type).Geometry.ColorCount;
        for (int i = 0; i < 16; ++i) {
            // Every register gets a distinct value: for example Colors2[2] is 0x10 times 2 plus 8,
            // which is 0x28, the value the second strip's register 2 shows.
            doc.Colors1[i] = static_cast<std::uint8_t>(0x10 * i + 4);
            doc.Colors2[i] = static_cast<std::uint8_t>(0x10 * i + 8);
        }
    }

    std::unique_ptr<EditPaletteDialog> open(PictureType type)
    {
        makeRecord(type);
        auto dialog = std::make_unique<EditPaletteDialog>(doc, palette, grid, nullptr);
        // Both callbacks write the value through RegisterAt and count the write, so restores made
        // on cancel are counted too.
        dialog->RegisterChosen = [this](std::uint8_t slot, std::uint8_t value) {
            RegisterAt(doc, slot) = value;
            ++changes;
        };
        dialog->RegisterRestored = dialog->RegisterChosen;
        // Every register may change, so no test here is refused.
        dialog->MayChangeRegister = [](std::uint8_t) { return true; };
        return dialog;
    }
};

TEST_F(DialogFixture, ColorDialogStartsOnTheChosenColourAndReportsEachClick)
{
    ColorDialog dialog(palette, 0x96, nullptr);
    std::vector<int> clicked;
    dialog.ColorClicked = [&](std::uint8_t value) { clicked.push_back(value); };
    dialog.show();
    // Showing the chooser reports the colour it starts on once, before any click.
    EXPECT_EQ(clicked, std::vector<int>{0x96});
    EXPECT_EQ(LabelText(dialog, "GtiaHex"), "$96");
    EXPECT_EQ(LabelText(dialog, "Red"), QString::number(0x96));

    // Cells give row times 16 plus column times 2, so cell (7, 15) is 240 plus 14, 0xFE; there are
    // only columns 0 to 7, so (8, 0) lies outside the grid.
    dialog.chooseCell(7, 15);
    EXPECT_EQ(dialog.ChosenColor(), 0xFE);
    EXPECT_EQ(clicked.back(), 0xFE);
    dialog.chooseCell(8, 0); // beside the grid: nothing
    EXPECT_EQ(dialog.ChosenColor(), 0xFE);
}

TEST_F(DialogFixture, ClicksSelectRegistersOfEitherStrip)
{
    auto dialog = open(PictureType::Raw);
    dialog->show();
    EXPECT_EQ(dialog->selectedSlot(), 0);
    dialog->selectSecondRegister(2);
    EXPECT_EQ(dialog->selectedSlot(), SecondTableSlot + 2);
    EXPECT_EQ(LabelText(*dialog, "GtiaHex"), "$28");
    dialog->selectFirstRegister(3);
    EXPECT_EQ(dialog->selectedSlot(), 3);
    dialog->selectFirstRegister(4); // past the strip
    EXPECT_EQ(dialog->selectedSlot(), 3);

    auto cinDialog = open(PictureType::Cin);
    cinDialog->show();
    // CIN's first strip starts at register 1, so that is the slot selected first.
    EXPECT_EQ(cinDialog->selectedSlot(), 1);
    cinDialog->selectFirstRegister(0); // CIN's register 0 is not offered
    EXPECT_EQ(cinDialog->selectedSlot(), 1);
}

TEST_F(DialogFixture, TheColorDialogChangesTheRegisterAtOnceAndCancelKeepsItsEvenValue)
{
    auto dialog = open(PictureType::Raw);
    doc.Colors1[2] = 0x47; // an odd luminance, as a file may hold
    dialog->show();
    WhenShown<ColorDialog>([&](ColorDialog& chooser) {
        // The chooser opens on the stored value with its low bit cleared, 0x46 for 0x47.
        EXPECT_EQ(chooser.ChosenColor(), 0x46);
        chooser.chooseCell(1, 3);
        EXPECT_EQ(doc.Colors1[2], 0x32); // visible while the chooser is open
        chooser.reject();
    });
    // Counting starts afresh so that only this edit's writes are counted.
    changes = 0;
    dialog->EditRegister(2);
    // Cancel writes back the even value the chooser opened on, not the odd value the file held.
    EXPECT_EQ(doc.Colors1[2], 0x46);
    EXPECT_GE(changes, 3); // shown, clicked, closed

    WhenShown<ColorDialog>([](ColorDialog& chooser) {
        chooser.chooseCell(5, 12);
        chooser.accept();
    });
    // Slot SecondTableSlot plus 0 addresses Colors2[0]; cell (5, 12) gives 192 plus 10, 0xCA.
    dialog->EditRegister(SecondTableSlot + 0);
    EXPECT_EQ(doc.Colors2[0], 0xCA);
    EXPECT_EQ(doc.Colors1[2], 0x46);

    // Registers the strips do not offer open no chooser.
    auto cinDialog = open(PictureType::Cin);
    // For CIN, register 0 of the first strip and any register of the empty second strip are not
    // offered, so neither edit may change a table.
    const DocumentRecord before = doc;
    cinDialog->EditRegister(0);
    cinDialog->EditRegister(SecondTableSlot + 1);
    EXPECT_EQ(doc.Colors1, before.Colors1);
    EXPECT_EQ(doc.Colors2, before.Colors2);
}

// A RAW picture with a dab whose colour comes from register 1 of the first
// table and register 2 of the second.
struct EditPaletteCommand : EditorFixture, ::testing::Test {
    DocumentWindow& document = *newPicture(PictureType::Raw);
    AppState& core = window->editor().Core;
    QPoint dab{40, 40};

    EditPaletteCommand()
    {
        PickCell(core, 1, 2);
        Canvas canvas = document.canvas();
        BrushDab(canvas, dab, 1);
        // Cleared after drawing so the tests can tell whether the command itself marks the picture
        // changed.
        document.record().Modified = false;
    }

    Color shownAtDab() const
    {
        return PictureBitmap::ColorOf(const_cast<DocumentWindow&>(document).bitmap().row(dab.y())[dab.x() * 2]);
    }
    Color blendOf(std::uint8_t first, std::uint8_t second)
    {
        // The colour the RAW type's blend makes from two register values through the palette in
        // use, the colour the dab should show.
        return Interlace(KindOf(PictureType::Raw).Blend, core.ThePalette.AtariPalette, first, second);
    }
    // Picks a colour for a register of the open Edit Palette dialog with OK.
    static void Choose(EditPaletteDialog& dialog, std::uint8_t slot, QPoint cell)
    {
        WhenShown<ColorDialog>([cell](ColorDialog& chooser) {
            chooser.chooseCell(cell.x(), cell.y());
            chooser.accept();
        });
        dialog.EditRegister(slot);
    }
};

TEST_F(EditPaletteCommand, CancelPutsBackEveryRegisterOfBothTablesAndThePicture)
{
    const DocumentRecord before = document.record();
    const Color shownBefore = shownAtDab();
    WhenShown<EditPaletteDialog>([this](EditPaletteDialog& dialog) {
        Choose(dialog, 1, {3, 4});
        // The picture follows each register change live: the dab already blends the new first
        // register with the unchanged second one.
        EXPECT_EQ(shownAtDab(), blendOf(0x46, document.record().Colors2[2]));
        Choose(dialog, SecondTableSlot + 2, {6, 9});
        EXPECT_EQ(shownAtDab(), blendOf(0x46, 0x9C));
        dialog.reject();
    });
    window->action("EditPalette")->trigger();
    EXPECT_EQ(document.record().Colors1, before.Colors1);
    EXPECT_EQ(document.record().Colors2, before.Colors2);
    EXPECT_EQ(shownAtDab(), shownBefore);
    // Cancel puts back the registers and the pixels and leaves the picture unmarked.
    EXPECT_FALSE(document.record().Modified);
}

TEST_F(EditPaletteCommand, OkKeepsTheChangeAsOneUndoStepAndMarksThePicture)
{
    const DocumentRecord before = document.record();
    const Color shownBefore = shownAtDab();
    WhenShown<EditPaletteDialog>([](EditPaletteDialog& dialog) {
        Choose(dialog, 1, {3, 4});
        Choose(dialog, SecondTableSlot + 2, {6, 9});
        dialog.accept();
    });
    window->action("EditPalette")->trigger();
    // The values come from the chosen cells: (3, 4) gives 0x46 and (6, 9) gives 0x9C.
    EXPECT_EQ(document.record().Colors1[1], 0x46);
    EXPECT_EQ(document.record().Colors2[2], 0x9C);
    EXPECT_TRUE(document.record().Modified);

    const DocumentRecord after = document.record();
    const Color shownAfter = shownAtDab();
    ASSERT_NE(shownAfter, shownBefore);

    // Both registers changed in one dialog session, so a single undo must revert both tables and
    // the dab, and a single redo bring them back.
    window->action("EditUndo")->trigger();
    EXPECT_EQ(document.record().Colors1, before.Colors1);
    EXPECT_EQ(document.record().Colors2, before.Colors2);
    EXPECT_EQ(shownAtDab(), shownBefore);

    window->action("EditRedo")->trigger();
    EXPECT_EQ(document.record().Colors1, after.Colors1);
    EXPECT_EQ(document.record().Colors2, after.Colors2);
    EXPECT_EQ(shownAtDab(), shownAfter);
}

TEST_F(EditPaletteCommand, OkMarksThePictureEvenWithNothingChanged)
{
    WhenShown<EditPaletteDialog>([](EditPaletteDialog& dialog) { dialog.accept(); });
    window->action("EditPalette")->trigger();
    // Accepting with no register changed still marks the picture changed.
    EXPECT_TRUE(document.record().Modified);
}

} // namespace
} // namespace qw::test
