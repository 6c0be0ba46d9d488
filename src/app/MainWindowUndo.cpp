// The Undo and Redo commands of the main window: each moves the active
// document through its own history.
#include "app/DocumentWindow.h"
#include "app/MainWindow.h"

#include <QAction>

namespace qw {

void MainWindow::EditUndo1Execute()
{
    if (DocumentWindow* window = activeDocumentWindow())
        window->moveInHistory(&UndoHistory::Undo);
}

void MainWindow::EditRedo1Execute()
{
    if (DocumentWindow* window = activeDocumentWindow())
        window->moveInHistory(&UndoHistory::Redo);
}

void MainWindow::updateUndoCommands()
{
    const DocumentWindow* window = activeDocumentWindow();
    action("EditUndo1")->setEnabled(window != nullptr && window->canUndo());
    action("EditRedo1")->setEnabled(window != nullptr && window->canRedo());
}

} // namespace qw
