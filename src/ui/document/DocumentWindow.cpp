#include "ui/document/DocumentWindow.h"

#include "app/MainWindow.h"
#include "ui/view/PictureView.h"
#include "ui/view/ZoomGeometry.h"
#include "edit/ToolState.h"
#include "ui/edit/ToolsWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace qw {
namespace {

// Each document keeps its snapshots in a folder of its own inside the private
// folder of the run; without a private folder there is no undo at all.
std::string UndoFolder(const MainWindow& main, int tag)
{
    const QString folder = main.privateFolder();
    return folder.isEmpty() ? std::string() : QDir(folder).filePath(QString("doc%1").arg(tag)).toStdString();
}

} // namespace

DocumentWindow::DocumentWindow(MainWindow& main, int tag, QWidget* parent)
    : QWidget(parent), main_(main), tag_(tag), view_(new PictureView(*this)), undo_(UndoFolder(main, tag)),
      tools_(main.editor().Tools, selection_)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(view_);
}

DocumentWindow::~DocumentWindow() = default;

DocumentRecord& DocumentWindow::record() const { return main_.editor().Core.Documents[tag_]; }

Canvas DocumentWindow::canvas() { return main_.editor().Core.canvas(tag_, bitmap_); }

void DocumentWindow::FormKeyPress(QChar key)
{
    if (key == QChar(0))
        runCommand();
    else if (key == '*' || key == '+' || key == '-')
        zoom(key);
    else if (key == ' ') {
        // A click at the pointer, without the mouse.
        pressAt(mousePos());
        releaseAt(mousePos(), true);
    } else if (key == '\r')
        pickColorAtPointer();
    else if (const ToolButtonSpec* tool = ToolButtonForKey(key.toLatin1()))
        main_.toolsWindow()->PaintBrushClick(tool->Tag);
}

void DocumentWindow::zoom(QChar key)
{
    DocumentRecord& doc = record();
    doc.PrevZoom = doc.Zoom; // written even when the request changes nothing
    const std::optional<int> next = NextZoom(doc.Zoom, key, main_.zoomBox()->currentIndex());
    if (!next)
        return;
    doc.Zoom = static_cast<std::uint8_t>(*next);
    showZoomInToolBar();
    view_->zoomChanged();
    ToolState& tools = main_.editor().Tools;
    tools.ButtonDown = false;
    if (tools.CurrentTool == FloatingPasteTool) {
        // A zoom change drops a floating paste, as the recentring has ended
        // a selection.
        endSelection();
        tools.CurrentTool = SelectionTool;
    }
}

void DocumentWindow::showZoomInToolBar()
{
    if (const std::optional<int> index = IndexOfZoom(record().Zoom)) {
        QSignalBlocker quiet(main_.zoomBox());
        main_.zoomBox()->setCurrentIndex(*index);
    }
}

void DocumentWindow::fitWindowToPicture() { view_->centrePicture(true); }

void DocumentWindow::hideMarker() { view_->hideMarker(); }

void DocumentWindow::endSelection()
{
    view_->hideMarker();
    SelectNone(selection_, main_.editor().Tools);
    view_->viewport()->update();
    main_.setSelectionCommandsEnabled(false);
}

bool DocumentWindow::SaveUndo()
{
    const std::string error = undo_.SaveUndo(bitmap_, record());
    if (!error.empty()) {
        main_.prompts().error(this, "Undo", QString::fromStdString(error));
        return false;
    }
    main_.updateUndoCommands();
    return true;
}

bool DocumentWindow::applyChange(const std::function<void(Canvas&)>& change)
{
    if (!SaveUndo())
        return false;
    Canvas target = canvas();
    change(target);
    refreshAfterChange();
    return true;
}

void DocumentWindow::moveInHistory(HistoryMove move)
{
    const UndoHistory::Step step = (undo_.*move)(bitmap_, record());
    main_.updateUndoCommands();
    if (!step.Error.empty())
        main_.prompts().error(&main_, "Undo", QString::fromStdString(step.Error));
    if (step.Restored)
        refreshAfterChange();
}

void DocumentWindow::refreshAfterChange()
{
    // The selection and the pixel cursor survive the change: the refresh
    // below, which chooses the tool again, takes them away.
    const bool markerShown = view_->markerVisible();
    const QRect marker = view_->markerRect();
    const QRect selected = selection_.Area;
    const bool selectionShown = selection_.Shown;

    // The picture now differs from what was last saved.
    record().Modified = true;
    // The status line and the colour grid from the document's tables; the
    // tool windows and the Preview follow.
    main_.refreshActiveDocument();
    view_->viewport()->update();

    if (markerShown)
        view_->setMarker(marker);
    selection_.Area = selected;
    selection_.Shown = selectionShown;
    main_.setSelectionCommandsEnabled(main_.editor().Tools.CurrentTool == SelectionTool && selection_.exists());
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (record().Modified) {
        // Closing the program asks every document in turn: the question and
        // its Save As are about this one, so it becomes the active picture.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            main_.mdiArea()->setActiveSubWindow(frame);
        switch (main_.prompts().askSaveChanges(this)) {
        case UserPrompts::Answer::Cancel: event->ignore(); return;
        case UserPrompts::Answer::Yes: main_.SaveAsFromWindow(this); break;
        case UserPrompts::Answer::No: break;
        }
    }
    event->accept();
    emit closed();
}

void DocumentWindow::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() == 1)
        FormKeyPress(text.front());
    else
        QWidget::keyPressEvent(event);
}

void DocumentWindow::wheelEvent(QWheelEvent* event)
{
    // Turning the wheel away from the user zooms in; a sideways turn does nothing.
    if (const int turn = event->angleDelta().y(); turn != 0)
        FormKeyPress(turn > 0 ? '+' : '-');
    event->accept();
}

} // namespace qw
