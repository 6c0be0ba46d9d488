// A CIN picture whose registers change from line to line, edited from the
// windows: a register change asks before it gives one colour to every line,
// Cancel puts the tables back, and the colour grid shows the line pointed at.
#include "support/GuiTest.h"
#include "support/ModalAnswer.h"

#include "core/ColorGrid.h"
#include "core/LineRegisters.h"
#include "ui/document/DocumentWindow.h"
#include "ui/palette/ColorDialog.h"
#include "ui/palette/EditPaletteDialog.h"
#include "ui/palette/PalettesWindow.h"
#include "ui/view/PictureView.h"

#include <QAction>

#include <deque>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// COLOR0 one colour everywhere, COLOR1 $24 above line 96 and $86 below it,
// COLOR2 a ramp; COLBAK black.
std::vector<std::uint8_t> Tables()
{
    std::vector<std::uint8_t> tables(LineTablesBytes, 0);
    for (int line = 0; line < LineTableEntries; ++line) {
        tables[1 * LineTableEntries + line] = 0x46;
        tables[2 * LineTableEntries + line] = line < 96 ? 0x24 : 0x86;
        tables[3 * LineTableEntries + line] = static_cast<std::uint8_t>(line & 0xFE);
    }
    return tables;
}

struct LineRegistersFixture : EditorFixture {
    DocumentWindow& document = *newPicture(PictureType::Cin);
    const std::vector<std::uint8_t> tables = Tables();

    LineRegistersFixture()
    {
        DocumentRecord& doc = document.record();
        doc.LineRegisters = tables;
        for (int entry = 1; entry < LineTableCount; ++entry)
            doc.Colors1[static_cast<std::size_t>(entry)] = tables[static_cast<std::size_t>(entry * LineTableEntries)];
        window->refreshActiveDocument();
    }

    const DocumentRecord& doc() const { return document.record(); }
};

std::vector<std::uint8_t> TableOf(const std::vector<std::uint8_t>& tables, int entry)
{
    const auto start = tables.begin() + entry * LineTableEntries;
    return {start, start + LineTableEntries};
}

TEST(LineRegisterEditing, ARegisterChangeGivesOneColourToEveryLineOnlyWhenTheUserAgrees)
{
    enum class ColorDialogEnd { NotOpened, Ok, Cancel };
    struct Case {
        const char* Name;
        std::uint8_t Slot;
        std::deque<bool> Answers;
        ColorDialogEnd ColorDialog;
        bool KeepPalette;
        bool Asked;
        bool Changed; // the register's table is $C8 on every line, else as it was
    };
    const Case cases[] = {
        {"No", 2, {false}, ColorDialogEnd::NotOpened, true, true, false},
        {"Yes", 2, {true}, ColorDialogEnd::Ok, true, true, true},
        {"Yes, then Cancel in Edit Palette", 2, {true}, ColorDialogEnd::Ok, false, true, false},
        {"Yes, then Cancel in the Color dialog", 2, {true}, ColorDialogEnd::Cancel, true, true, false},
        {"a register the same on every line", 1, {}, ColorDialogEnd::Ok, true, false, true},
    };
    for (const Case& c : cases) {
        LineRegistersFixture f;
        f.prompts->YesNoAnswers = c.Answers;
        WhenShown<EditPaletteDialog>([&](EditPaletteDialog& dialog) {
            if (c.ColorDialog != ColorDialogEnd::NotOpened)
                WhenShown<ColorDialog>([&](ColorDialog& chooser) {
                    chooser.chooseCell(4, 12); // $C8
                    c.ColorDialog == ColorDialogEnd::Ok ? chooser.accept() : chooser.reject();
                });
            dialog.EditRegister(c.Slot);
            c.KeepPalette ? dialog.accept() : dialog.reject();
        });
        f.window->action("EditPalette")->trigger();

        EXPECT_EQ(f.prompts->YesNoQuestions.size(), c.Asked ? 1 : 0) << c.Name;
        if (c.Asked && !f.prompts->YesNoQuestions.empty()) {
            EXPECT_EQ(f.prompts->YesNoQuestions[0].toStdString(),
                      "COLOR1 changes from line to line in this picture. Give it this one colour on every line?");
        }
        const std::vector<std::uint8_t> expected =
            c.Changed ? std::vector<std::uint8_t>(LineTableEntries, 0xC8) : TableOf(Tables(), c.Slot);
        EXPECT_EQ(TableOf(f.doc().LineRegisters, c.Slot), expected) << c.Name;
        EXPECT_EQ(f.doc().Colors1[c.Slot], expected[0]) << c.Name;
        for (int other = 1; other < LineTableCount; ++other) {
            if (other != c.Slot) {
                EXPECT_EQ(TableOf(f.doc().LineRegisters, other), TableOf(Tables(), other)) << c.Name;
            }
        }
    }
}

TEST(LineRegisterEditing, TheColourGridShowsTheRegistersOfTheLinePointedAt)
{
    LineRegistersFixture f;
    PalettesWindow& palettes = *f.window->palettesWindow();
    AppState& core = f.window->editor().Core;
    QWidget* picture = f.document.view()->viewport();
    const int zoom = f.doc().Zoom;
    auto gridOfLine = [&](int line) {
        ColorGrid grid;
        BuildCellTable(grid, f.document.canvas(), line);
        return grid.CellColors;
    };
    ASSERT_NE(gridOfLine(10), gridOfLine(150));
    EXPECT_EQ(core.Grid.CellColors, gridOfLine(0));
    EXPECT_EQ(palettes.windowTitle(), "Palettes: line 0");

    for (const int line : {150, 10}) {
        const QPoint over = f.document.view()->imageRect().topLeft() + QPoint(5 * 2 * zoom, line * zoom + zoom / 2);
        SendMouse(picture, QEvent::MouseMove, over, Qt::NoButton);
        EXPECT_EQ(core.Grid.CellColors, gridOfLine(line)) << line;
        EXPECT_EQ(palettes.windowTitle(), QString("Palettes: line %1").arg(line));
    }

    // One colour on every line again: the grid is the picture's, with no line named.
    f.document.record().LineRegisters.assign(LineTablesBytes, 0x46);
    f.window->refreshActiveDocument();
    EXPECT_EQ(palettes.windowTitle(), "Palettes");
}

} // namespace
} // namespace qw::test
