/*
 * Sets up the Palettes window as a tool window over the main window.
 */
#include "palette/PalettesWindow.h"

#include "app/MainWindow.h"

namespace qw {

PalettesWindow::PalettesWindow(MainWindow& main) : QWidget(&main, Qt::Tool), main_(main)
{
    setWindowTitle("Palettes");
}

void PalettesWindow::refresh() {}

} // namespace qw
