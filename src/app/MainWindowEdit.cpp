// The Edit menu: the main window only forwards its commands to the active
// document window, which runs them on its selection.
#include "app/CommandTable.h"
#include "app/DocumentWindow.h"
#include "app/MainWindow.h"
#include "edit/ToolsWindow.h"

#include <QAction>

namespace qw {

void MainWindow::connectEditCommands()
{
    for (const char* name : {"EditCut1", "EditCopy1", "EditPaste1", "EditSelectAll1", "EditSelectNone1", "EditDelete1"}) {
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
