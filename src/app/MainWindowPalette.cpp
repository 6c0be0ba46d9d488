// The palette commands of the main window: the Atari palette in use (Palette
// Options) and the colour registers of the active picture (Edit Palette).
#include "ui/document/DocumentWindow.h"
#include "app/MainWindow.h"
#include "ui/view/PictureView.h"
#include "ui/view/PreviewWindow.h"
#include "core/Render.h"
#include "formats/PictureSaving.h"
#include "ui/palette/EditPaletteDialog.h"
#include "ui/palette/PaletteOptionsDialog.h"

#include <QAction>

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
    // Every open picture shows the new colours, not only the active one. Each
    // is encoded from its pixel values and rendered again; the active one
    // goes last, so the screen memory holds it afterwards as before.
    DocumentWindow* active = activeDocumentWindow();
    QList<DocumentWindow*> windows = documentWindows();
    if (windows.removeOne(active))
        windows.push_back(active);
    for (DocumentWindow* window : windows) {
        Canvas canvas = window->canvas();
        EncodeScreenMemory(canvas, editor_.Core.Screen);
        RenderScreenMemory(canvas, editor_.Core.Screen);
        window->view()->viewport()->update();
    }
    refreshActiveDocument(); // the colour grid takes the new colours
    preview_->refresh();
}

void MainWindow::editPalette()
{
    DocumentWindow* window = activeDocumentWindow();
    if (window == nullptr || !action("EditPalette")->isEnabled())
        return;
    DocumentRecord& doc = window->record();
    const bool wasModified = doc.Modified;
    const auto colors1 = doc.Colors1;
    const auto colors2 = doc.Colors2;
    bool accepted = false;
    // The whole visit to the dialog, with all its Color dialogs, is one undo step.
    window->applyChange([&](Canvas& canvas) {
        // A register change is shown by rendering the screen memory again with
        // the new registers, so it must hold this picture first.
        EncodeScreenMemory(canvas, editor_.Core.Screen);
        EditPaletteDialog dialog(doc, editor_.Core.ThePalette.AtariPalette, editor_.Core.Grid, this);
        dialog.RegistersChanged = [this, window] { redrawWithRegisters(*window); };
        accepted = dialog.exec() == QDialog::Accepted;
        if (!accepted) {
            doc.Colors1 = colors1;
            doc.Colors2 = colors2;
            redrawWithRegisters(*window);
        }
    });
    // Cancel leaves the picture as it was, unmodified when it was.
    if (!accepted)
        doc.Modified = wasModified;
}

void MainWindow::redrawWithRegisters(DocumentWindow& window)
{
    Canvas canvas = window.canvas();
    RenderScreenMemory(canvas, editor_.Core.Screen);
    refreshActiveDocument(); // the colour grid and the Palettes window take the new registers
    window.view()->viewport()->update();
    preview_->refresh();
}

} // namespace qw
