// The view side of the main window: the Grid and Display commands and the zoom drop-down.
#include "ui/document/DocumentWindow.h"
#include "app/MainWindow.h"
#include "app/SettingsFile.h"
#include "ui/view/DisplayChoice.h"
#include "ui/view/PictureView.h"
#include "ui/view/ZoomGeometry.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>

namespace qw {

void MainWindow::connectViewCommands()
{
    connect(action("ViewGrid"), &QAction::triggered, this, &MainWindow::applyGridChoice);
    // The three displays are one choice, which the settings file keeps; it is
    // written when made, as the program may not end tidily.
    auto* displays = new QActionGroup(this);
    for (const Display display : AllDisplays)
        displays->addAction(action(DisplayCommand(display)));
    action(DisplayCommand(LoadDisplay(editor_.SettingsPath)))->setChecked(true);
    connect(displays, &QActionGroup::triggered, this, [this] {
        if (const std::string error = SaveDisplay(editor_.SettingsPath, ChosenDisplay(*this)); !error.empty())
            prompts_->error(this, Caption, QString::fromStdString(error));
        for (DocumentWindow* window : documentWindows())
            window->view()->viewport()->update();
        refreshPreview();
    });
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
