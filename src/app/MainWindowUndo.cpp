// The Undo and Redo commands of the main window: each moves the active
// document through its own history.
#include "ui/document/DocumentWindow.h"
#include "app/MainWindow.h"

#include <QAction>

namespace qw {

void MainWindow::undo()
{
    if (DocumentWindow* window = activeDocumentWindow())
        window->moveInHistory(&UndoHistory::Undo);
}

void MainWindow::redo()
{
    if (DocumentWindow* window = activeDocumentWindow())
        window->moveInHistory(&UndoHistory::Redo);
}

void MainWindow::updateUndoCommands()
{
    const DocumentWindow* window = activeDocumentWindow();
    action("EditUndo")->setEnabled(window != nullptr && window->canUndo());
    action("EditRedo")->setEnabled(window != nullptr && window->canRedo());
}

} // namespace qw
