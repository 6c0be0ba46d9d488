// The Undo and Redo commands of the main window.
#include "app/DocumentWindow.h"
#include "app/MainWindow.h"
#include "app/PictureView.h"
#include "core/DocumentRecord.h"
#include "edit/ToolState.h"

#include <QAction>

namespace qw {
namespace {

using HistoryMove = UndoHistory::Step (UndoHistory::*)(PictureBitmap&, DocumentRecord&);

void MoveInHistory(MainWindow& main, HistoryMove move)
{
    DocumentWindow* window = main.activeDocumentWindow();
    if (window == nullptr)
        return;
    // The selection frame survives the step: the refresh below hides it.
    PictureView* view = window->view();
    const bool markerShown = view->markerVisible();
    const QRect marker = view->markerRect();
    const PictureView::MarkerPen pen = view->markerPen();

    const UndoHistory::Step step = (window->undo().*move)(window->bitmap(), window->record());
    main.updateUndoCommands();
    if (!step.Error.empty())
        main.prompts().error(&main, "Undo", QString::fromStdString(step.Error));
    if (!step.Restored)
        return;
    // The picture now differs from what was last saved, as after any other change.
    window->record().Modified = true;
    main.image_status(); // colour grid from the restored tables; the tool windows follow
    view->viewport()->update();
    if (markerShown)
        view->setMarker(marker, pen);
    main.CutCopy(main.editor().Tools.CurrentTool == SelectionTool && markerShown && marker.width() != 0 &&
                 marker.height() != 0);
}

} // namespace

void MainWindow::EditUndo1Execute() { MoveInHistory(*this, &UndoHistory::Undo); }

void MainWindow::EditRedo1Execute() { MoveInHistory(*this, &UndoHistory::Redo); }

void MainWindow::updateUndoCommands()
{
    const DocumentWindow* window = activeDocumentWindow();
    action("EditUndo1")->setEnabled(window != nullptr && window->canUndo());
    action("EditRedo1")->setEnabled(window != nullptr && window->canRedo());
}

} // namespace qw
