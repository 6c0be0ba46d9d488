// The view side of the main window: the Grid command and the zoom drop-down.
#include "ui/document/DocumentWindow.h"
#include "app/MainWindow.h"
#include "ui/view/PictureView.h"
#include "ui/view/ZoomGeometry.h"

#include <QAction>
#include <QComboBox>

namespace qw {

void MainWindow::connectViewCommands()
{
    connect(action("ViewGrid"), &QAction::triggered, this, &MainWindow::applyGridChoice);
    // Only a choice of the user zooms; the editor setting the list to show a
    // document's factor does not.
    connect(zoomBox_, &QComboBox::activated, this, &MainWindow::zoomChosen);
}

void MainWindow::applyGridChoice()
{
    for (DocumentWindow* window : documentWindows())
        window->view()->ShowGrid();
}

void MainWindow::zoomChosen()
{
    if (DocumentWindow* window = activeDocumentWindow())
        window->zoomTo(ZoomOfIndex(zoomBox_->currentIndex()));
}

void MainWindow::showZoom(int zoom)
{
    if (const std::optional<int> index = IndexOfZoom(zoom)) {
        const QSignalBlocker quiet(zoomBox_);
        zoomBox_->setCurrentIndex(*index);
    }
}

} // namespace qw
