// The Edit menu: the main window only forwards its commands to the active
// document window, which runs them on its selection.
#include "app/CommandTable.h"
#include "ui/document/DocumentWindow.h"
#include "app/MainWindow.h"
#include "ui/edit/ToolsWindow.h"

#include <QAction>

namespace qw {

void MainWindow::connectEditCommands()
{
    for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditSelectAll", "EditSelectNone", "EditDelete"}) {
        QAction* command = action(name);
        connect(command, &QAction::triggered, this, [this, command] { editExecute(*command); });
    }
}

void MainWindow::editExecute(const QAction& command)
{
    DocumentWindow* window = activeDocumentWindow();
    if (window == nullptr)
        return;
    const int code = command.data().toInt();
    editor_.Tools.CommandCode = static_cast<std::uint8_t>(code);
    // A paste floats under the selection tool, whatever tool drew before.
    if (code == PasteCode)
        tools_->PaintBrushClick(ToolButtonFor(SelectionTool)->Tag);
    window->FormKeyPress(QChar(0));
}

} // namespace qw
