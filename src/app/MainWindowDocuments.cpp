// The document side of the main window: opening and creating documents,
// saving them, and following the active one.
#include "ui/document/DocumentWindow.h"
#include "app/EffectCommands.h"
#include "ui/FileFilters.h"
#include "app/FloatingToolPlacement.h"
#include "app/MainWindow.h"
#include "ui/NewImageDialog.h"
#include "ui/view/PreviewWindow.h"
#include "core/LocalFiles.h"
#include "document/DocumentOpener.h"
#include "ui/edit/ToolsWindow.h"
#include "ui/palette/PalettesWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <filesystem>

namespace qw {
void MainWindow::OpenDocument(const std::string& fileName)
{
    EditorState& editor = editor_;
    const PreparedDocument prepared = PrepareDocument(editor.Core, editor.NewImage, fileName);
    if (prepared.Status == OpenStatus::PcPicture) {
        OpenPcPicture(fileName);
        return;
    }
    openPrepared(prepared);
}

void MainWindow::OpenFiles(const std::vector<std::string>& fileNames)
{
    // The names are the system's bytes, which need not be UTF-8: they go to
    // the file roads as they are and become text only to be shown.
    for (const std::string& name : fileNames) {
        std::error_code error;
        const std::filesystem::path file = std::filesystem::absolute(name, error);
        if (!PathExists(name)) {
            prompts_->error(this, "Open",
                            QString("Cannot open %1: there is no such file").arg(QString::fromLocal8Bit(name)));
            continue;
        }
        OpenDocument(file.string());
        folders_.used(DialogFolders::Dialog::Open, QString::fromLocal8Bit(file.string()));
    }
}

namespace {

// The local files among dropped data, as the system names them.
std::vector<std::string> DroppedFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (data == nullptr)
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return files;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> files = DroppedFiles(event->mimeData());
    if (files.empty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that a Remap Colors dialog does not
    // run inside the drag's own event.
    QTimer::singleShot(0, this, [this, files] { OpenFiles(files); });
}

DocumentWindow* MainWindow::openPrepared(const PreparedDocument& prepared)
{
    if (prepared.Status != OpenStatus::Ready) {
        reportOpenFailure(prepared);
        return nullptr;
    }
    EditorState& editor = editor_;
    editor.LastActiveDocument = -1;
    zoomBox_->setCurrentIndex(0);

    auto* document = new DocumentWindow(*this, prepared.Index);
    document->finishOpening(prepared);
    QMdiSubWindow* window = mdiArea_->addSubWindow(document);
    window->setAttribute(Qt::WA_DeleteOnClose);
    document->showFileName();
    connect(document, &DocumentWindow::closed, this, [this, document] { documentClosed(document); });
    document->fitWindowToPicture();
    window->show();
    mdiArea_->setActiveSubWindow(window);

    setDocumentCommandsEnabled(true);
    placeToolWindows();
    refreshActiveDocument();
    placeClearOfToolWindows(window);
    if (!prepared.Note.empty())
        prompts_->information(this, QString::fromStdString(prepared.Caption), QString::fromStdString(prepared.Note));
    return document;
}

void MainWindow::reportOpenFailure(const PreparedDocument& failure)
{
    const QString caption = QString::fromStdString(failure.Caption);
    const QString message = QString::fromStdString(failure.Message);
    switch (failure.Status) {
    case OpenStatus::UnknownFormat: ShowInfo(message); break;
    case OpenStatus::NotIndexed: ShowInfo(message); break;
    default: prompts_->error(this, caption.isEmpty() ? QString(Caption) : caption, message); break;
    }
}

void MainWindow::refreshActiveDocument()
{
    DocumentWindow* window = activeDocumentWindow();
    if (window == nullptr)
        return;
    for (DocumentWindow* document : documentWindows())
        document->hideMarker();
    const DocumentRecord& doc = editor_.Core.Documents[window->recordIndex()];
    setStatusText(2, QString("Image: %1 x %2 x %3 --- %4")
                         .arg(doc.DisplayWidth)
                         .arg(doc.DisplayHeight)
                         .arg(doc.ColorCount)
                         .arg(KindOf(doc.Type).Name));
    window->makeActive();
    layerBox_->setEnabled(doc.Interlaced);
    palettes_->refresh();
    tools_->RestoreTool();
    window->showZoomInToolBar();
    action("EditPalette")->setEnabled(KindOf(doc.Type).EditablePalette);
    Q_EMIT activeDocumentChanged();
}

void MainWindow::refreshPalettes() { palettes_->refresh(); }

void MainWindow::refreshPreview() { preview_->refresh(); }

void MainWindow::followPreviewFrame() { preview_->SetActiveAreaMarker(); }

void MainWindow::activateDocument(DocumentWindow& document)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(document.parentWidget()))
        mdiArea_->setActiveSubWindow(frame);
}

void MainWindow::documentActivated(QMdiSubWindow* subWindow)
{
    auto* window = subWindow != nullptr ? qobject_cast<DocumentWindow*>(subWindow->widget()) : nullptr;
    if (window == nullptr)
        return;
    refreshActiveDocument();
    effects_->documentActivated(window);
    if (window->recordIndex() != editor_.LastActiveDocument) {
        // Each document keeps its own history; the commands follow it.
        updateUndoCommands();
        editor_.LastActiveDocument = window->recordIndex();
    }
}

void MainWindow::documentClosed(DocumentWindow* window)
{
    if (editor_.Core.ActiveDocument == window->recordIndex())
        editor_.Core.ActiveDocument = -1;
    effects_->documentClosed(window);
    if (documentWindows().size() <= 1 && documentWindows().contains(window))
        setDocumentCommandsEnabled(false);
}

void MainWindow::placeToolWindows()
{
    const QRect area = Area();
    palettes_->setVisible(action("ViewPalettes")->isChecked());
    tools_->setVisible(action("ViewTools")->isChecked());
    preview_->setVisible(action("ViewPreview")->isChecked());
    moveFrameTo(*palettes_, area.topLeft());
    moveFrameTo(*tools_, {area.left() + expectedFrame(*palettes_).width(), area.top()});
    moveFrameTo(*preview_, {area.left(), area.bottom() + 1 - expectedFrame(*preview_).height()});
}

QRect MainWindow::expectedFrame(const QWidget& window) const
{
    if (window.frameGeometry() != window.geometry())
        return window.frameGeometry();
    // Until the window manager has framed a window shown a moment ago, the
    // toolkit knows only its inside; its frame will be about as thick as the
    // main window's.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return window.geometry().marginsAdded(QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                                   outer.right() - inner.right(), outer.bottom() - inner.bottom()));
}

void MainWindow::moveFrameTo(QWidget& window, QPoint topLeft)
{
    // The toolkit places a framed window by its frame, an unframed one by
    // its inside.
    const bool framed = window.frameGeometry() != window.geometry();
    window.move(framed ? topLeft : topLeft + window.geometry().topLeft() - expectedFrame(window).topLeft());
}

QRect MainWindow::Area() const
{
    // The floating tool windows are kept where the documents are, between
    // the tool bar and the status bar, as the screen places them: measured
    // from the main window's frame, the area would depend on how tall the
    // window manager draws the title bar, and the tool windows would cover
    // the tool bar's buttons.
    return QRect(mdiArea_->mapToGlobal(QPoint(0, 0)), mdiArea_->size());
}

QPoint MainWindow::AlignWindow(QPoint proposed, QSize size) const
{
    return KeepInArea(proposed, size, Area(), sizingFrame());
}

// ---- File commands ----------------------------------------------------------

void MainWindow::newPicture()
{
    NewImageDialog dialog(editor_.NewImage, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    OpenDocument("image" + std::to_string(editor_.Core.Documents.size() - 1));
}

void MainWindow::openFromDialog()
{
    const QString name = prompts_->openFileName(this, folders_.folderOf(DialogFolders::Dialog::Open), OpenDialogFilter);
    if (name.isEmpty())
        return;
    OpenDocument(name.toStdString());
    folders_.used(DialogFolders::Dialog::Open, name);
}

} // namespace qw
