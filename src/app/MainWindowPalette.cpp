// The palette commands of the main window: the Atari palette in use (Palette
// Options) and the colour registers of the active picture (Edit Palette).
#include "ui/document/DocumentWindow.h"
#include "app/MainWindow.h"
#include "ui/view/PictureView.h"
#include "ui/view/PreviewWindow.h"
#include "formats/Rerender.h"
#include "palette/ColorRegisters.h"
#include "ui/palette/EditPaletteDialog.h"
#include "ui/palette/LineRegisterChange.h"
#include "ui/palette/PaletteOptionsDialog.h"

#include <QAction>

#include <vector>

namespace qw {

void MainWindow::connectPaletteCommands()
{
    connect(action("ViewPaletteOptions"), &QAction::triggered, this, &MainWindow::showPaletteOptions);
    connect(action("EditPalette"), &QAction::triggered, this, &MainWindow::editPalette);
}

void MainWindow::showPaletteOptions()
{
    PaletteOptionsDialog dialog(editor_.Core.ThePalette, editor_.Core.Settings, *prompts_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Every open picture shows the new colours, not only the active one.
    for (DocumentWindow* window : documentWindows())
        window->rerender();
    refreshActiveDocument(); // the colour grid takes the new colours
    preview_->refresh();
}

void MainWindow::editPalette()
{
    DocumentWindow* window = activeDocumentWindow();
    if (window == nullptr || !action("EditPalette")->isEnabled())
        return;
    // The whole visit to the dialog, with all its Color dialogs, is one undo
    // step; each register change shows at once, and Cancel puts back every
    // register and leaves the picture unmodified when it was.
    ChangeScope scope = window->beginChange();
    if (!scope.isOpen())
        return;
    EditPaletteDialog dialog(window->record(), editor_.Core.ThePalette.AtariPalette, editor_.Core.Grid, this);
    // A register changed from here takes its value on every line; the lines
    // it had are kept until its Color dialog closes, for a Cancel there.
    std::vector<std::uint8_t> linesBefore;
    dialog.MayChangeRegister = [&](std::uint8_t slot) {
        linesBefore = window->record().LineRegisters;
        return MaySetOnEveryLine(*prompts_, &dialog, window->record(), slot);
    };
    dialog.RegisterChosen = [&scope](std::uint8_t slot, std::uint8_t value) {
        scope.apply([&](Canvas& canvas) {
            SetRegisterEverywhere(canvas.Doc, slot, value);
            Rerender(canvas);
        });
    };
    dialog.RegisterRestored = [&](std::uint8_t slot, std::uint8_t value) {
        scope.apply([&](Canvas& canvas) {
            RegisterAt(canvas.Doc, slot) = value;
            canvas.Doc.LineRegisters = linesBefore;
            Rerender(canvas);
        });
    };
    if (dialog.exec() != QDialog::Accepted) {
        scope.rollBack();
        return;
    }
    scope.apply(Rerender);
    scope.commit();
}

} // namespace qw
