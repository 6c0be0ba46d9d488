#include "app/PreviewWindow.h"

#include "app/MainWindow.h"

namespace qw {

PreviewWindow::PreviewWindow(MainWindow& main) : QWidget(&main, Qt::Tool), main_(main)
{
    setWindowTitle("Preview");
    connect(&main, &MainWindow::activeDocumentChanged, this, &PreviewWindow::refresh);
}

void PreviewWindow::refresh() {}

} // namespace qw
