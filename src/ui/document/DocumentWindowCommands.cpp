// The Edit, Image and Effects commands of a document window, each a typed
// call that the menus, the tool bar, Repeat and the keys all make.
#include "edit/ClipboardPicture.h"
#include "edit/PickColor.h"
#include "effects/EffectPipeline.h"
#include "ui/document/DocumentHost.h"
#include "ui/document/DocumentWindow.h"
#include "ui/view/PictureView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qw {

void DocumentWindow::run(EditCommand command)
{
    ToolState& tools = host_.editor().Tools;
    if (command == EditCommand::Paste) // a paste floats under the selection tool, whatever tool drew before
        host_.selectTool(SelectionTool);
    const bool selecting = tools.CurrentTool == SelectionTool;
    // The clipboard commands belong to the selection tool; with a drawing
    // tool they are ignored.
    auto enabled = [this](const char* name) { return host_.action(name)->isEnabled(); };
    switch (command) {
    case EditCommand::SelectNone:
        if (selecting || tools.CurrentTool == FloatingPasteTool) {
            endSelection();
            tools.CurrentTool = SelectionTool;
        }
        break;
    case EditCommand::Copy:
        if (selecting && enabled("EditCopy"))
            copyToClipboard(false);
        break;
    case EditCommand::Cut:
        if (selecting && enabled("EditCut"))
            copyToClipboard(true);
        break;
    case EditCommand::Paste:
        if (selecting && enabled("EditPaste"))
            pasteFromClipboard();
        break;
    case EditCommand::SelectAll: selectAll(); break;
    case EditCommand::Delete:
        changeSelection([this](Canvas& target) { SelectFill(target, selection_); });
        break;
    case EditCommand::Flip: changeSelection([this](Canvas& target) { Flip(target.Bitmap, selection_); }); break;
    case EditCommand::Mirror: changeSelection([this](Canvas& target) { Mirror(target.Bitmap, selection_); }); break;
    }
}

void DocumentWindow::runEffect(const EffectSpec& effect, const EffectParams& params)
{
    ChangeScope scope = beginChange();
    runEffect(effect, params, scope);
    scope.commit();
}

void DocumentWindow::runEffect(const EffectSpec& effect, const EffectParams& params, ChangeScope& scope)
{
    if (!scope.isOpen())
        return;
    // Each run within one scope starts from the picture it opened on, so
    // that previews replace each other rather than pile up.
    scope.restart();
    if (!selection_.exists())
        selectAll();
    scope.apply([&](Canvas& target) { ApplyEffect(target, effect, params, selection_); });
}

void DocumentWindow::selectAll()
{
    host_.selectTool(SelectionTool);
    SelectAll(selection_, bitmap_);
    host_.setSelectionCommandsEnabled(selection_.exists());
    view_->viewport()->update();
}

void DocumentWindow::copyToClipboard(bool cut)
{
    PictureBitmap copied;
    auto copy = [&](Canvas& target) { copied = CopySelection(target, selection_, cut); };
    if (cut) {
        if (!applyChange(copy))
            return;
    } else {
        Canvas target = canvas();
        copy(target);
    }
    QGuiApplication::clipboard()->setMimeData(ClipboardData(copied, record()).release());
}

void DocumentWindow::pasteFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    std::optional<PictureBitmap> picture = data != nullptr ? PictureToPaste(*data, canvas()) : std::nullopt;
    if (!picture)
        return;
    Paste(selection_, host_.editor().Tools, record(), std::move(*picture), mousePos());
    host_.action("EditSelectNone")->setEnabled(true);
    view_->viewport()->update();
}

void DocumentWindow::changeSelection(const std::function<void(Canvas&)>& change)
{
    if (!selection_.Shown)
        host_.selectTool(SelectionTool);
    applyChange(change);
}

void DocumentWindow::pickColorAtPointer()
{
    // Choosing a colour changes no pixel: no undo step.
    Canvas target = canvas();
    PickColor(target, mousePos());
    host_.refreshPalettes();
}

} // namespace qw
