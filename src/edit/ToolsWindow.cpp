/*
 * A Qt::Tool window titled Tools, parented to the main window.
 */
#include "edit/ToolsWindow.h"

#include "app/MainWindow.h"

namespace qw {

ToolsWindow::ToolsWindow(MainWindow& main) : QWidget(&main, Qt::Tool), main_(main)
{
    setWindowTitle("Tools");
}

void ToolsWindow::RestoreTool() {}

} // namespace qw
