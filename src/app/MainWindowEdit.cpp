// The Edit menu: each command is a typed call on the active document window,
// which runs it on its selection.
#include "app/MainWindow.h"
#include "ui/document/DocumentWindow.h"

#include <QAction>

#include <utility>

namespace qw {
namespace {

const std::pair<const char*, EditCommand> EditActions[] = {
    {"EditCut", EditCommand::Cut},           {"EditCopy", EditCommand::Copy},
    {"EditPaste", EditCommand::Paste},       {"EditSelectAll", EditCommand::SelectAll},
    {"EditSelectNone", EditCommand::SelectNone}, {"EditDelete", EditCommand::Delete},
};

} // namespace

void MainWindow::connectEditCommands()
{
    for (const auto& [name, command] : EditActions)
        connect(action(name), &QAction::triggered, this, [this, command] {
            if (DocumentWindow* window = activeDocumentWindow())
                window->run(command);
        });
}

} // namespace qw
