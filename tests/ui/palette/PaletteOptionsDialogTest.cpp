/*
 * Checks the Palette Options dialog and the command that opens it: the settings it shows, how its
 * level spin boxes, adjustment tick box and Browse button change the preview, what OK stores and
 * takes into use, and what Cancel or Escape put back. Expected palettes are built the way the code
 * under test must build them, by filling a Palette through generation or loading and then taking
 * it into use with MovePal. DialogFixture owns the palette, settings, scripted prompts and
 * temporary folder the dialog works on and reads its widgets by name; the command tests go through
 * the main window and check that open pictures are re-rendered.
 */
#include "support/GuiTest.h"
#include "support/ModalAnswer.h"
#include "support/TestPicture.h"

#include "core/PixelModel.h"
#include "palette/PaletteImages.h"
#include "ui/palette/PaletteOptionsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>

namespace qw::test {
namespace {

// The palette in use after taking a table into use.
std::array<Color, 256> InUse(const std::function<void(Palette&)>& fill)
{
    // The fill builds the table and MovePal takes it into use; the returned AtariPalette is what
    // the dialog must leave after OK.
    Palette palette;
    fill(palette);
    MovePal(palette);
    return palette.AtariPalette;
}

std::array<Color, 256> Adjusted(int black, int white, int saturation)
{
    return InUse([&](Palette& p) { GeneratePalette(p, black, white, saturation); });
}

QColor Triple(const PaletteTriples& table, int value)
{
    // Three bytes per value, red, green and blue, so value 0x1C starts at index 84.
    return QColor(table[3 * value], table[3 * value + 1], table[3 * value + 2]);
}

// Where the preview shows an Atari colour value.
QPoint PreviewCell(int value) { return {9 * (value & 15), 6 * (value >> 4)}; }

struct DialogFixture {
    Palette palette;
    PaletteSettings settings;
    ScriptedPrompts prompts;
    TempFolder folder;
    std::unique_ptr<PaletteOptionsDialog> dialog;

    DialogFixture() { TestApplication(); }

    PaletteOptionsDialog& open()
    {
        // The dialog works on the fixture's palette, settings and prompts, which the tests read
        // after it closes.
        dialog = std::make_unique<PaletteOptionsDialog>(palette, settings, prompts);
        dialog->show();
        return *dialog;
    }

    QSpinBox& edit(const char* name) const { return *dialog->findChild<QSpinBox*>(name); }
    QCheckBox& check(const char* name) const { return *dialog->findChild<QCheckBox*>(name); }
    void press(const char* button) const { dialog->findChild<QPushButton*>(button)->click(); }
    // Reads the top-left pixel of the value's cell in the preview.
    QColor previewAt(int value) const { return dialog->previewImage().pixelColor(PreviewCell(value)); }

    void setLevels(int black, int white, int saturation, int shift) const
    {
        edit("BlackLevel").setValue(black);
        edit("WhiteLevel").setValue(white);
        edit("Saturation").setValue(saturation);
        edit("ColorShift").setValue(shift);
    }

    // A palette file whose colours differ from every built-in one.
    std::string paletteFile() const { return folder.write("colours.act", PatternBytes(768, 7)); }
};

TEST(PaletteOptionsDialog, ShowsTheStoredChoice)
{
    DialogFixture f;
    // The fields are the path, black level, white level, saturation, colour shift and whether the
    // adjustment applies.
    f.settings = {"", 10, 200, 50, 7, true};
    f.open();
    EXPECT_EQ(f.edit("BlackLevel").value(), 10);
    EXPECT_EQ(f.edit("WhiteLevel").value(), 200);
    EXPECT_EQ(f.edit("Saturation").value(), 50);
    EXPECT_EQ(f.edit("ColorShift").value(), 7);
    EXPECT_TRUE(f.check("ApplyAdjustment").isChecked());
    EXPECT_TRUE(f.check("UseExternalPalette").isChecked());
    EXPECT_FALSE(f.check("UseExternalPalette").isEnabled());

    Palette expected;
    GeneratePalette(expected, 10, 200, 50);
    const QImage preview = f.dialog->previewImage();
    // Sixteen cells of 9 by 6 pixels in each direction make 144 by 96.
    EXPECT_EQ(preview.size(), QSize(144, 96));
    // Inside a cell, pixel (7, 4) shows the colour; column 8 and row 5 are a one-pixel gap painted
    // in the dialog's button colour.
    EXPECT_EQ(preview.pixelColor(PreviewCell(0x1C) + QPoint(7, 4)), Triple(expected.PaletteRGB, 0x1C));
    const QColor background = f.dialog->palette().color(QPalette::Button);
    EXPECT_EQ(preview.pixelColor(PreviewCell(0x1C) + QPoint(8, 0)), background);
    EXPECT_EQ(preview.pixelColor(PreviewCell(0x1C) + QPoint(0, 5)), background);
}

TEST(PaletteOptionsDialog, OkTakesThePreviewIntoUseAndKeepsTheLowEightBits)
{
    struct Case {
        int Black, White, Saturation, Shift;
        std::uint8_t Stored[4];
    };
    // The palette is generated from the values as entered, but the settings keep only their low
    // eight bits: 300 is stored as 44, -1 as 255 and 256 as 0.
    const Case cases[] = {
        {16, 200, 50, 7, {16, 200, 50, 7}},
        {0, 300, 100, 30, {0, 44, 100, 30}}, // 300 counts as 300 until it is stored
        {-1, 240, 100, 256, {255, 240, 100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.White);
        DialogFixture f;
        f.open();
        // Ticked first, since the levels count only while the adjustment is ticked.
        f.check("ApplyAdjustment").click();
        f.setLevels(c.Black, c.White, c.Saturation, c.Shift);
        f.press("OK");
        EXPECT_EQ(f.palette.AtariPalette, Adjusted(c.Black, c.White, c.Saturation));
        EXPECT_EQ(f.settings.BlackLevel, c.Stored[0]);
        EXPECT_EQ(f.settings.WhiteLevel, c.Stored[1]);
        EXPECT_EQ(f.settings.Saturation, c.Stored[2]);
        EXPECT_EQ(f.settings.ColorShift, c.Stored[3]);
        EXPECT_TRUE(f.settings.Apply);
        EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    }
}

TEST(PaletteOptionsDialog, ColorShiftChangesNoColour)
{
    DialogFixture f;
    f.settings.Apply = true;
    f.open();
    const QImage before = f.dialog->previewImage();
    f.edit("ColorShift").setValue(99);
    EXPECT_EQ(f.dialog->previewImage(), before);
    f.press("OK");
    // With the default levels the palette in use must be the one generated from 0, 240 and 100;
    // the shift is stored but changes no colour.
    EXPECT_EQ(f.palette.AtariPalette, Adjusted(0, 240, 100));
    EXPECT_EQ(f.settings.ColorShift, 99);
}

TEST(PaletteOptionsDialog, LevelsCountOnlyWithTheAdjustmentTicked)
{
    DialogFixture f;
    f.open();
    f.edit("BlackLevel").setValue(80);
    EXPECT_EQ(f.previewAt(0x00), QColor(0, 0, 0)); // still the built-in table
    f.check("ApplyAdjustment").click();
    EXPECT_EQ(f.previewAt(0x00), QColor(80, 80, 80));
    f.check("ApplyAdjustment").click();
    EXPECT_EQ(f.previewAt(0x00), QColor(0, 0, 0));
    f.press("OK");
    EXPECT_EQ(f.palette.AtariPalette, InUse([](Palette& p) { LoadPal(p, ""); }));
    EXPECT_FALSE(f.settings.Apply);
}

TEST(PaletteOptionsDialog, BrowseShowsTheFileAsItIsAndEscapePutsThePathBack)
{
    DialogFixture f;
    f.settings.Apply = true;
    // A path that does not exist, used only to check where Browse starts.
    f.settings.Path = f.folder.path("missing.act");
    const auto inUseBefore = f.palette.AtariPalette;
    f.open();
    const std::string file = f.paletteFile();
    f.prompts.OpenAnswers.push_back(QString::fromStdString(file));
    // Browse takes the next scripted answer and opens with the stored path and the palette file
    // filter.
    f.press("Browse");
    EXPECT_EQ(f.prompts.LastExistingFileFilter, "Atari palette files (*.act)|*.act");
    EXPECT_EQ(f.prompts.LastExistingFileStart.toStdString(), f.folder.path("missing.act"));
    EXPECT_EQ(f.settings.Path, file);
    EXPECT_EQ(f.dialog->findChild<QLineEdit*>("PalettePath")->text().toStdString(), file);
    const Bytes colours = PatternBytes(768, 7);
    // The preview shows the file's bytes as they are, three per value.
    EXPECT_EQ(f.previewAt(0x35), QColor(colours[3 * 0x35], colours[3 * 0x35 + 1], colours[3 * 0x35 + 2]));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape rejects the dialog, which must put back the path, the path field and the palette in
    // use.
    QApplication::sendEvent(f.dialog.get(), &escape);
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
    EXPECT_EQ(f.settings.Path, f.folder.path("missing.act"));
    EXPECT_EQ(f.dialog->findChild<QLineEdit*>("PalettePath")->text().toStdString(), f.settings.Path);
    EXPECT_EQ(f.palette.AtariPalette, inUseBefore);
}

TEST(PaletteOptionsDialog, OkAfterBrowseUsesTheFile)
{
    DialogFixture f;
    f.open();
    const std::string file = f.paletteFile();
    f.prompts.OpenAnswers.push_back(QString::fromStdString(file));
    f.press("Browse");
    f.press("OK");
    EXPECT_EQ(f.settings.Path, file);
    EXPECT_EQ(f.palette.AtariPalette, InUse([&](Palette& p) { LoadPal(p, file); }));
}

TEST(PaletteOptionsDialog, CancelledBrowseChangesNothing)
{
    DialogFixture f;
    f.open();
    const QImage before = f.dialog->previewImage();
    f.press("Browse"); // no answer: the user cancels
    EXPECT_EQ(f.settings.Path, "");
    EXPECT_EQ(f.dialog->previewImage(), before);
}

// Answers the next modal Palette Options dialog from inside its own loop.
void AnswerPaletteOptions(const std::function<void(PaletteOptionsDialog&)>& answer)
{
    // The answer runs inside the dialog's own modal loop, so it must be arranged before the
    // command opens the dialog.
    WhenShown<PaletteOptionsDialog>(answer);
}

TEST(PaletteCommand, OkRendersEveryOpenPictureInTheNewColours)
{
    EditorFixture editor;
    MainWindow& main = *editor.window;
    AppState& core = main.editor().Core;
    DocumentWindow& behind = *editor.newPicture(PictureType::Mic);
    // This picture is drawn first, so it lies behind the second one once that is created.
    behind.applyChange([&](Canvas& canvas) {
        PutColumn(canvas.Bitmap, 10, 5, core.ThePalette.AtariPalette[behind.record().Colors1[3]], 0x30);
    });
    DocumentWindow& document = *editor.newPicture(PictureType::Mic);
    const DocumentRecord& doc = document.record();
    // A pixel drawn but never saved must survive the re-rendering.
    document.applyChange([&](Canvas& canvas) {
        PutColumn(canvas.Bitmap, 10, 3, core.ThePalette.AtariPalette[doc.Colors1[2]], 0x20);
    });

    AnswerPaletteOptions([](PaletteOptionsDialog& dialog) {
        // The level is set before the box is ticked; ticking must still take it into account.
        dialog.findChild<QSpinBox*>("BlackLevel")->setValue(40);
        dialog.findChild<QCheckBox*>("ApplyAdjustment")->click();
        dialog.findChild<QPushButton*>("OK")->click();
    });
    main.action("ViewPaletteOptions")->trigger();

    const auto& colours = core.ThePalette.AtariPalette;
    EXPECT_EQ(colours, Adjusted(40, 240, 100));
    EXPECT_EQ(core.Settings.BlackLevel, 40);
    // The stored index stays as drawn, while its colour is rendered again from the new palette
    // through register Colors1[2].
    EXPECT_EQ(getPixel(document.bitmap(), 10, 3), 0x20);
    EXPECT_EQ(PictureBitmap::ColorOf(document.bitmap().row(3)[10]), colours[doc.Colors1[2]]);
    // An untouched pixel shows register 0 in the new colours.
    EXPECT_EQ(PictureBitmap::ColorOf(document.bitmap().row(0)[0]), colours[doc.Colors1[0]]);
    // The colour grid's cells follow the new palette too.
    EXPECT_EQ(core.Grid.CellColors[1], colours[doc.Colors1[1]]);

    // The picture behind the active one shows the new colours too, and stays behind.
    EXPECT_EQ(main.activeDocumentWindow(), &document);
    EXPECT_EQ(getPixel(behind.bitmap(), 10, 5), 0x30);
    EXPECT_EQ(PictureBitmap::ColorOf(behind.bitmap().row(5)[10]), colours[behind.record().Colors1[3]]);
    EXPECT_EQ(PictureBitmap::ColorOf(behind.bitmap().row(0)[0]), colours[behind.record().Colors1[0]]);
}

TEST(PaletteCommand, CancelKeepsThePaletteAndWorksWithoutADocument)
{
    EditorFixture editor;
    MainWindow& main = *editor.window;
    AppState& core = main.editor().Core;
    const auto before = core.ThePalette.AtariPalette;
    AnswerPaletteOptions([](PaletteOptionsDialog& dialog) {
        dialog.findChild<QSpinBox*>("WhiteLevel")->setValue(100);
        dialog.findChild<QCheckBox*>("ApplyAdjustment")->click();
        dialog.reject();
    });
    // Opened directly with no document, so cancelling must work without one.
    main.showPaletteOptions();
    EXPECT_EQ(core.ThePalette.AtariPalette, before);
    // The change made before cancelling is not stored: the white level stays at its default and
    // the adjustment stays off.
    EXPECT_EQ(core.Settings.WhiteLevel, 240);
    EXPECT_FALSE(core.Settings.Apply);
}

} // namespace
} // namespace qw::test
