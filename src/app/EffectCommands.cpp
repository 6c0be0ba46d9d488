#include "app/EffectCommands.h"

#include "app/CommandTable.h"
#include "ui/document/DocumentWindow.h"
#include "app/MainWindow.h"
#include "ui/effects/EffectParameterDialog.h"
#include "effects/EffectTable.h"

#include <QAction>

namespace qw {

EffectCommands::EffectCommands(MainWindow& main)
    : QObject(&main), main_(main), dialog_(new EffectParameterDialog(&main))
{
    dialog_->PreviewDue = [this] { preview(); };
}

void EffectCommands::connectActions()
{
    for (const EffectSpec& effect : Effects()) {
        QAction* command = main_.action(effect.Action);
        connect(command, &QAction::triggered, this, [this, command] { fxExecute(*command); });
    }
    connect(main_.action("fxRepeat"), &QAction::triggered, this, &EffectCommands::fxRepeatExecute);
}

void EffectCommands::fxExecute(const QAction& command)
{
    DocumentWindow* window = main_.activeDocumentWindow();
    if (window == nullptr)
        return;
    // A command from the menus ends a series of previews, so that it is an
    // undo step of its own and no later preview wipes it out.
    if (askParameters_ && dialog_->isVisible())
        dialog_->close();
    QAction* repeat = main_.action("fxRepeat");
    repeat->setVisible(true);
    const int code = command.data().toInt();
    if (repeat->data().toInt() != code)
        repeat->setText("Repeat " + command.text()); // "Repeat Blur"
    repeat->setData(code);
    main_.editor().Tools.CommandCode = static_cast<std::uint8_t>(code);
    window->FormKeyPress(QChar(0));
    askParameters_ = true;
}

void EffectCommands::fxRepeatExecute()
{
    QAction* repeat = main_.action("fxRepeat");
    if (repeat->data().toInt() <= 0)
        return;
    askParameters_ = false;
    fxExecute(*repeat);
}

void EffectCommands::openDialog(const EffectSpec& effect, DocumentWindow& document)
{
    backup_ = document.bitmap();
    target_ = &document;
    dialog_->showFor(effect);
}

void EffectCommands::documentActivated(const DocumentWindow* document)
{
    if (dialog_->isVisible() && document != target_)
        dialog_->close();
}

void EffectCommands::documentClosed(const DocumentWindow* document)
{
    if (document == target_)
        dialog_->close();
}

void EffectCommands::preview()
{
    if (target_ == nullptr || target_ != main_.activeDocumentWindow()) {
        dialog_->close();
        return;
    }
    // Each preview replaces the last one rather than adding to it.
    target_->bitmap() = backup_;
    fxRepeatExecute();
}

} // namespace qw
