// The Edit, Image and Effects commands of a document window: they arrive as
// the key #0 with their code in CommandCode.
#include "app/CommandTable.h"
#include "ui/document/DocumentWindow.h"
#include "app/EffectCommands.h"
#include "app/MainWindow.h"
#include "ui/view/PictureView.h"
#include "edit/ClipboardPicture.h"
#include "edit/PickColor.h"
#include "ui/edit/ToolsWindow.h"
#include "ui/effects/EffectParameterDialog.h"
#include "effects/EffectPipeline.h"
#include "effects/EffectRandom.h"
#include "ui/palette/PalettesWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qw {

void DocumentWindow::runCommand()
{
    ToolState& tools = main_.editor().Tools;
    const int code = tools.CommandCode;
    const bool selecting = tools.CurrentTool == SelectionTool;
    if ((selecting || tools.CurrentTool == FloatingPasteTool) && code == SelectNoneCode) {
        endSelection();
        tools.CurrentTool = SelectionTool;
        return;
    }
    // The clipboard commands belong to the selection tool; with a drawing
    // tool they are ignored (Paste has chosen the selection tool already).
    auto enabled = [this](const char* name) { return main_.action(name)->isEnabled(); };
    if (selecting && code == CopyCode && enabled("EditCopy"))
        copyToClipboard(false);
    else if (selecting && code == CutCode && enabled("EditCut"))
        copyToClipboard(true);
    else if (selecting && code == PasteCode && enabled("EditPaste"))
        pasteFromClipboard();

    switch (code) {
    case SelectAllCode: selectAll(); break;
    case DeleteCode: changeSelection([&](Canvas& target) { SelectFill(target, selection_, tools); }); break;
    case FlipCode: changeSelection([this](Canvas& target) { Flip(target.Bitmap, selection_); }); break;
    case MirrorCode: changeSelection([this](Canvas& target) { Mirror(target.Bitmap, selection_); }); break;
    default:
        if (const EffectSpec* effect = FindEffect(code); effect != nullptr && code > MirrorCode)
            FX(*effect);
        break;
    }
}

void DocumentWindow::FX(const EffectSpec& effect)
{
    EffectCommands& effects = main_.effects();
    // While the dialog is open its previews replace each other: the whole
    // series is one undo step.
    if (!effects.dialog().isVisible() && !SaveUndo())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!selection_.exists())
        selectAll();
    if (effects.askParameters() && effect.hasDialog())
        effects.openDialog(effect, *this);
    EffectParams params = effect.hasDialog() ? effects.dialog().parameters() : effect.defaults();
    params.Seed = ClockSeed();
    Canvas target = canvas();
    ApplyEffect(target, effect, params, selection_);
    refreshAfterChange();
    QGuiApplication::restoreOverrideCursor();
}

void DocumentWindow::chooseTool(Tool tool) { main_.toolsWindow()->PaintBrushClick(ToolButtonFor(tool)->Tag); }

void DocumentWindow::selectAll()
{
    chooseTool(SelectionTool);
    SelectAll(selection_, bitmap_);
    main_.setSelectionCommandsEnabled(selection_.exists());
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
    QGuiApplication::clipboard()->setMimeData(ClipboardData(copied).release());
    main_.action("EditPaste")->setEnabled(true);
}

void DocumentWindow::pasteFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    std::optional<PictureBitmap> picture = data != nullptr ? PictureToPaste(*data, canvas()) : std::nullopt;
    if (!picture)
        return;
    Paste(selection_, main_.editor().Tools, record(), std::move(*picture), mousePos());
    main_.action("EditSelectNone")->setEnabled(true);
    view_->viewport()->update();
}

void DocumentWindow::changeSelection(const std::function<void(Canvas&)>& change)
{
    if (!selection_.Shown)
        chooseTool(SelectionTool);
    applyChange(change);
}

void DocumentWindow::pickColorAtPointer()
{
    // Choosing a colour changes no pixel: no undo step.
    Canvas target = canvas();
    PickColor(target, mousePos());
    main_.palettesWindow()->refresh();
}

} // namespace qw
