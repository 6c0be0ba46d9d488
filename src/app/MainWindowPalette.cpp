// The palette commands of the main window: the Atari palette in use (Palette
// Options) and the colour registers of the active picture (Edit Palette).
#include "app/DocumentWindow.h"
#include "app/MainWindow.h"
#include "app/PictureView.h"
#include "app/PreviewWindow.h"
#include "core/Render.h"
#include "formats/PictureSaving.h"
#include "palette/EditPaletteDialog.h"
#include "palette/PaletteOptionsDialog.h"

#include <QAction>

namespace qw {

void MainWindow::connectPaletteCommands()
{
    connect(action("ViewPalette1"), &QAction::triggered, this, &MainWindow::ViewPalette1Execute);
    connect(action("EditPalette1"), &QAction::triggered, this, &MainWindow::EditPalette1Execute);
}

void MainWindow::ViewPalette1Execute()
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
        SaveEmptyFile(canvas, editor_.Core.Screen);
        Bitmapa(canvas, editor_.Core.Screen);
        window->view()->viewport()->update();
    }
    image_status(); // the colour grid takes the new colours
    preview_->refresh();
}

void MainWindow::EditPalette1Execute()
{
    DocumentWindow* window = activeDocumentWindow();
    if (window == nullptr || !action("EditPalette1")->isEnabled())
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
        SaveEmptyFile(canvas, editor_.Core.Screen);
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
    Bitmapa(canvas, editor_.Core.Screen);
    image_status(); // the colour grid and the Palettes window take the new registers
    window.view()->viewport()->update();
    preview_->refresh();
}

} // namespace qw
