#include "ui/document/DocumentWindow.h"

#include "document/DocumentOpener.h"
#include "core/ColorGrid.h"
#include "core/LineRegisters.h"
#include "formats/Rerender.h"
#include "ui/UserPrompts.h"
#include "ui/document/DocumentHost.h"
#include "ui/view/DisplayChoice.h"
#include "ui/view/PictureView.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace qw {
namespace {

// Each document keeps its snapshots in a folder of its own inside the private
// folder of the run; without a private folder there is no undo at all.
std::string UndoFolder(const DocumentHost& host, int recordIndex)
{
    const QString folder = host.privateFolder();
    return folder.isEmpty() ? std::string() : QDir(folder).filePath(QString("doc%1").arg(recordIndex)).toStdString();
}

} // namespace

DocumentWindow::DocumentWindow(DocumentHost& host, int recordIndex, QWidget* parent)
    : QWidget(parent), host_(host), recordIndex_(recordIndex), view_(new PictureView(*this)),
      undo_(UndoFolder(host, recordIndex)), tools_(host.editor().Tools, selection_)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(view_);
}

DocumentWindow::~DocumentWindow()
{
    // A stroke still open has no window left to show it in, and nothing to
    // roll back for.
    if (gesture_)
        gesture_->release();
}

DocumentRecord& DocumentWindow::record() const { return host_.editor().Core.Documents[recordIndex_]; }

Canvas DocumentWindow::canvas() { return host_.editor().Core.canvas(recordIndex_, bitmap_); }

const PictureBitmap& DocumentWindow::shownPicture()
{
    const Display display = ChosenDisplay(host_);
    if (display == Display::Blend)
        return bitmap_;
    return shown_.shown(bitmap_, record(), canvas().Palette, display);
}

ChangeScope DocumentWindow::beginChange(UndoStep undo) { return ChangeScope(*this, undo); }

bool DocumentWindow::applyChange(const std::function<void(Canvas&)>& change)
{
    ChangeScope scope = beginChange();
    scope.apply(change);
    return scope.commit();
}

void DocumentWindow::zoomTo(int zoom)
{
    DocumentRecord& doc = record();
    doc.PrevZoom = doc.Zoom;
    doc.Zoom = static_cast<std::uint8_t>(zoom);
    showZoomInToolBar();
    view_->zoomChanged();
    ToolState& tools = host_.editor().Tools;
    tools.ButtonDown = false;
    if (tools.CurrentTool == FloatingPasteTool) {
        // A zoom change drops a floating paste, as the recentring has ended
        // a selection.
        endSelection();
        tools.CurrentTool = SelectionTool;
    }
}

void DocumentWindow::zoomBy(ZoomStep step)
{
    DocumentRecord& doc = record();
    if (const std::optional<int> next = NextZoom(doc.Zoom, step))
        zoomTo(*next);
    else
        doc.PrevZoom = doc.Zoom; // written even when the step changes nothing
}

void DocumentWindow::finishOpening(const PreparedDocument& prepared)
{
    FinishDocument(host_.editor().Core, prepared, bitmap_);
}

namespace {

bool RegistersDifferByLine(const DocumentRecord& doc)
{
    for (int entry = FirstLineRegister; entry < LineTableCount; ++entry)
        if (RegisterDiffersByLine(doc, entry))
            return true;
    return false;
}

} // namespace

void DocumentWindow::makeActive()
{
    EditorState& editor = host_.editor();
    ActivateDocument(editor.Core, recordIndex_, bitmap_);
    editor.GridLine = RegistersDifferByLine(record()) ? registerLine_ : -1;
    if (editor.GridLine > 0)
        BuildCellTable(editor.Core.Grid, canvas(), editor.GridLine);
}

void DocumentWindow::followRegisterLine(int line)
{
    if (line == registerLine_)
        return;
    registerLine_ = line;
    if (host_.activeDocumentWindow() != this || !RegistersDifferByLine(record()))
        return;
    makeActive();
    host_.refreshPalettes();
}

void DocumentWindow::showZoomInToolBar() { host_.showZoom(record().Zoom); }

void DocumentWindow::fitWindowToPicture() { view_->centrePicture(true); }

void DocumentWindow::hideMarker() { view_->hideMarker(); }

void DocumentWindow::rerender()
{
    Canvas target = canvas();
    Rerender(target);
    view_->viewport()->update();
}

void DocumentWindow::endSelection()
{
    view_->hideMarker();
    SelectNone(selection_, host_.editor().Tools);
    view_->viewport()->update();
    host_.setSelectionCommandsEnabled(false);
}

bool DocumentWindow::canKeepUndoSteps()
{
    const std::string error = undo_.checkFolder();
    if (!error.empty())
        host_.prompts().error(this, "Undo", QString::fromStdString(error));
    return error.empty();
}

bool DocumentWindow::keepUndoStep(const PictureBitmap& bitmap, const DocumentRecord& record)
{
    const std::string error = undo_.SaveUndo(bitmap, record);
    if (!error.empty()) {
        host_.prompts().error(this, "Undo", QString::fromStdString(error));
        return false;
    }
    host_.updateUndoCommands();
    return true;
}

void DocumentWindow::moveInHistory(HistoryMove move)
{
    const UndoHistory::Step step = (undo_.*move)(bitmap_, record());
    host_.updateUndoCommands();
    if (!step.Error.empty())
        host_.prompts().error(this, "Undo", QString::fromStdString(step.Error));
    if (step.Restored) {
        // The picture now differs from what was last saved.
        record().Modified = true;
        showChange();
    }
}

void DocumentWindow::markSaved()
{
    record().Modified = false;
    showModified();
}

void DocumentWindow::markUnsaved()
{
    record().Modified = true;
    showModified();
}

void DocumentWindow::showFileName()
{
    // Only the name, as a file manager shows it; the changed marker follows.
    if (QWidget* frame = parentWidget())
        frame->setWindowTitle(QFileInfo(QString::fromStdString(record().FileName)).fileName().toLower() + "[*]");
}

void DocumentWindow::showModified()
{
    if (QWidget* frame = parentWidget())
        frame->setWindowModified(record().Modified);
}

void DocumentWindow::showChange()
{
    // The selection and the pixel cursor survive the change: the refresh
    // below, which chooses the tool again, takes them away.
    const bool markerShown = view_->markerVisible();
    const QRect marker = view_->markerRect();
    const QRect selected = selection_.Area;
    const bool selectionShown = selection_.Shown;

    // The status line and the colour grid from the document's tables; the
    // tool windows and the Preview follow.
    showModified();
    host_.refreshActiveDocument();
    view_->viewport()->update();

    if (markerShown)
        view_->setMarker(marker);
    selection_.Area = selected;
    selection_.Shown = selectionShown;
    host_.setSelectionCommandsEnabled(host_.editor().Tools.CurrentTool == SelectionTool && selection_.exists());
}

bool DocumentWindow::settleChanges()
{
    std::optional<UserPrompts::Answer> forTheRest;
    return settleChanges(false, forTheRest);
}

bool DocumentWindow::settleChanges(bool othersToAsk, std::optional<UserPrompts::Answer>& forTheRest)
{
    using Answer = UserPrompts::Answer;
    if (settled_ || !record().Modified)
        return settled_ = true;
    // Closing the program asks every document in turn: the question and its
    // Save As are about this one, so it becomes the active picture.
    host_.activateDocument(*this);
    Answer answer = forTheRest.value_or(Answer::Cancel);
    if (!forTheRest) {
        answer = host_.prompts().askSaveChanges(this, parentWidget()->windowTitle().remove("[*]"), othersToAsk);
        if (answer == Answer::SaveAll || answer == Answer::DiscardAll)
            forTheRest = answer;
    }
    switch (answer) {
    case Answer::Cancel: return false;
    case Answer::Yes:
    case Answer::SaveAll:
        // Unless a file now holds the picture (the dialog was cancelled, the
        // write failed, or the format keeps less), the window and its
        // changes stay.
        host_.saveAs(*this);
        return settled_ = !record().Modified;
    case Answer::No:
    case Answer::DiscardAll: break;
    }
    return settled_ = true;
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (!settleChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT closed();
}

void DocumentWindow::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() != 1) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QChar key = text.front();
    if (key == '+' || key == '-')
        zoomBy(key == '+' ? ZoomStep::In : ZoomStep::Out);
    else if (key == ' ')
        clickAtPointer();
    else if (key == '\r')
        pickColorAtPointer();
    else if (const ToolButtonSpec* button = ToolButtonForKey(key.toLatin1()))
        host_.selectTool(button->SelectsTool);
}

void DocumentWindow::wheelEvent(QWheelEvent* event)
{
    // Turning the wheel away from the user zooms in; a sideways turn does nothing.
    if (const int turn = event->angleDelta().y(); turn != 0)
        zoomBy(turn > 0 ? ZoomStep::In : ZoomStep::Out);
    event->accept();
}

} // namespace qw
