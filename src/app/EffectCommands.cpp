#include "app/EffectCommands.h"

#include "app/MainWindow.h"
#include "effects/EffectRandom.h"
#include "effects/EffectTable.h"
#include "ui/document/DocumentWindow.h"
#include "ui/effects/EffectParameterDialog.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>

#include <string_view>

namespace qw {
namespace {

// Flip and Mirror stand in the effects' table for the menus and Repeat, but
// act on the selection as the Edit commands do.
std::optional<EditCommand> SelectionCommandOf(const EffectSpec& effect)
{
    const std::string_view action = effect.Action;
    if (action == "ImageFlip")
        return EditCommand::Flip;
    if (action == "ImageMirror")
        return EditCommand::Mirror;
    return std::nullopt;
}

} // namespace

EffectCommands::EffectCommands(MainWindow& main)
    : QObject(&main), main_(main), dialog_(new EffectParameterDialog(&main))
{
    dialog_->PreviewDue = [this] { preview(); };
    dialog_->Cancelled = [this] { dropPreviews(); };
    dialog_->installEventFilter(this);
}

void EffectCommands::connectActions()
{
    for (const EffectSpec& effect : Effects())
        connect(main_.action(effect.Action), &QAction::triggered, this, [this, &effect] { run(effect); });
    connect(main_.action("fxRepeat"), &QAction::triggered, this, &EffectCommands::repeat);
}

void EffectCommands::run(const EffectSpec& effect)
{
    DocumentWindow* window = main_.activeDocumentWindow();
    if (window == nullptr)
        return;
    // A command from the menus ends a series of previews, so that it is an
    // undo step of its own and no later preview wipes it out.
    dialog_->close();
    QAction* repeatAction = main_.action("fxRepeat");
    repeatAction->setVisible(true);
    if (last_ != &effect)
        repeatAction->setText(QString("Repeat ") + main_.action(effect.Action)->text()); // "Repeat Blur"
    last_ = &effect;
    runOn(*window, effect, true);
}

void EffectCommands::repeat()
{
    DocumentWindow* window = main_.activeDocumentWindow();
    if (last_ == nullptr || window == nullptr)
        return;
    if (dialog_->isVisible() && window == target_)
        preview();
    else
        runOn(*window, *last_, false);
}

void EffectCommands::runOn(DocumentWindow& window, const EffectSpec& effect, bool askParameters)
{
    if (const std::optional<EditCommand> command = SelectionCommandOf(effect)) {
        window.run(*command);
        return;
    }
    if (askParameters && effect.hasDialog()) {
        previews_.emplace(window.beginChange());
        target_ = &window;
        dialog_->showFor(effect);
        preview();
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    EffectParams params = effect.hasDialog() ? dialog_->parameters() : effect.defaults();
    params.Seed = ClockSeed();
    window.runEffect(effect, params);
    QGuiApplication::restoreOverrideCursor();
}

void EffectCommands::preview()
{
    if (!previews_ || target_ == nullptr || target_ != main_.activeDocumentWindow()) {
        dialog_->close();
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    EffectParams params = dialog_->parameters();
    params.Seed = ClockSeed();
    target_->runEffect(*last_, params, *previews_);
    QGuiApplication::restoreOverrideCursor();
}

void EffectCommands::keepPreview()
{
    if (previews_)
        previews_->commit();
    previews_.reset();
    target_ = nullptr;
}

void EffectCommands::dropPreviews()
{
    if (previews_)
        previews_->rollBack();
    previews_.reset();
    target_ = nullptr;
}

bool EffectCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dialog_ && event->type() == QEvent::Hide)
        keepPreview();
    return QObject::eventFilter(watched, event);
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

} // namespace qw
