// The view side of the main window: the Grid command and the zoom drop-down.
#include "ui/document/DocumentWindow.h"
#include "app/MainWindow.h"
#include "ui/view/PictureView.h"

#include <QAction>
#include <QComboBox>

namespace qw {

void MainWindow::connectViewCommands()
{
    connect(action("ViewGrid"), &QAction::triggered, this, &MainWindow::applyGridChoice);
    // Only a choice of the user zooms; the editor setting the list to show a
    // document's factor does not.
    connect(zoomBox_, &QComboBox::activated, this, &MainWindow::ZoomFactorChange);
}

void MainWindow::applyGridChoice()
{
    for (DocumentWindow* window : documentWindows())
        window->view()->ShowGrid();
}

void MainWindow::ZoomFactorChange()
{
    if (DocumentWindow* window = activeDocumentWindow())
        window->FormKeyPress('*');
}

} // namespace qw
