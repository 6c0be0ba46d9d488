// The tool side of the main window: the brush-size and layer controls of the
// tool bar and the placement of the floating tool windows.
#include "ui/document/DocumentWindow.h"
#include "app/FloatingToolPlacement.h"
#include "app/MainWindow.h"
#include "ui/view/PictureView.h"
#include "ui/view/PreviewWindow.h"
#include "ui/edit/ToolsWindow.h"
#include "ui/palette/PalettesWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <QStyle>

#include <algorithm>
#include <functional>

namespace qw {
namespace {

// Lets the main window watch events of widgets it does not own the class of.
class EventWatch : public QObject {
public:
    EventWatch(QObject* parent, std::function<void(QObject*, QEvent*)> handler)
        : QObject(parent), handler_(std::move(handler))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        handler_(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> handler_;
};

// Disables a tool-bar control while the keyboard goes to the picture, so that
// the control cannot keep the focus.
void HandKeyboardBack(QWidget* control, MainWindow& main)
{
    control->setEnabled(false);
    main.focusActiveDocument();
    control->setEnabled(true);
}

} // namespace

void MainWindow::connectToolControls()
{
    QLineEdit* brushText = brushSize_->findChild<QLineEdit*>();
    auto* watch = new EventWatch(this, [this, brushText](QObject* watched, QEvent* event) {
        if (watched == layerBox_ && event->type() == QEvent::Enter)
            layerChosen();
        else if (event->type() == QEvent::MouseButtonRelease && (watched == brushSize_ || watched == brushText))
            brushSizeChosen();
        else if (event->type() == QEvent::Move && (watched == tools_ || watched == palettes_ || watched == preview_))
            alignToolWindow(static_cast<QWidget*>(watched));
        else if (event->type() == QEvent::Resize && watched == palettes_)
            keepClearOfPalettes();
    });
    watch->setObjectName(ToolControlsWatchName);
    for (QObject* watched : std::initializer_list<QObject*>{layerBox_, brushSize_, brushText, tools_,
                                                           palettes_, preview_})
        watched->installEventFilter(watch);
    connect(layerBox_, &QComboBox::currentIndexChanged, this, &MainWindow::layerChosen);
    connect(brushSize_, &QSpinBox::valueChanged, this, [this](int size) { editor_.Tools.BrushSize = size; });
}

void MainWindow::brushSizeChosen()
{
    if (documentWindows().isEmpty())
        return;
    HandKeyboardBack(brushSize_, *this);
    tools_->RestoreTool();
}

void MainWindow::layerChosen()
{
    // A one-layer picture has no layer to choose; its drop-down stays disabled.
    if (documentWindows().isEmpty() || !layerBox_->isEnabled())
        return;
    layerBox_->setEnabled(false);
    focusActiveDocument();
    palettes_->chooseLayer(static_cast<PalettesWindow::LayerBox>(layerBox_->currentIndex()));
    layerBox_->setEnabled(true);
    tools_->RestoreTool();
}

void MainWindow::selectTool(Tool tool) { tools_->selectTool(tool); }

void MainWindow::setSelectionCommandsEnabled(bool enabled)
{
    for (const char* name : {"EditCut", "EditCopy", "EditSelectNone"})
        action(name)->setEnabled(enabled);
}

DocumentRecord* MainWindow::activeRecord()
{
    DocumentWindow* window = activeDocumentWindow();
    return window != nullptr ? &window->record() : nullptr;
}

void MainWindow::setPictureCursor(const QCursor& cursor)
{
    if (DocumentWindow* window = activeDocumentWindow())
        window->view()->viewport()->setCursor(cursor);
}

void MainWindow::hideSelectionMarker()
{
    if (DocumentWindow* window = activeDocumentWindow())
        window->endSelection();
}

void MainWindow::showLayerChoice(int index)
{
    const QSignalBlocker quiet(layerBox_);
    layerBox_->setCurrentIndex(index);
}

void MainWindow::focusActiveDocument()
{
    // A dialog open over the editor (a colour chooser refreshing the
    // picture) keeps the keyboard until it closes.
    if (QApplication::activeModalWidget() != nullptr)
        return;
    activateWindow();
    if (DocumentWindow* window = activeDocumentWindow())
        window->setFocus();
}

void MainWindow::keepClearOfPalettes()
{
    if (!palettes_->isVisible())
        return;
    // The Palettes window grows with the colour grid of the picture (up to
    // 16 columns); the windows placed beside it move out of its way.
    const QRect palettes = palettes_->frameGeometry();
    for (QWidget* window : toolWindows()) {
        if (window == palettes_ || !window->isVisible())
            continue;
        const QPoint clear = ClearOf(window->frameGeometry(), palettes, Area());
        if (clear != window->frameGeometry().topLeft())
            window->move(clear);
    }
}

void MainWindow::placeClearOfToolWindows(QMdiSubWindow* document)
{
    QList<QRect> covering;
    for (const QWidget* window : toolWindows())
        if (window->isVisible())
            covering << window->frameGeometry();
    const QWidget* viewport = mdiArea_->viewport();
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    // Documents opened one after the other step down and right, so that none
    // hides another completely.
    const int step = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight), 1);
    QPoint target(FirstUncoveredColumn(covering, area) - area.left(), 0);
    QList<QPoint> taken;
    for (const QMdiSubWindow* other : mdiArea_->subWindowList())
        if (other != document)
            taken << other->pos();
    while (taken.contains(target))
        target += QPoint(step, step);
    document->move(target);
}

QSize MainWindow::sizingFrame() const
{
    const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {frame, frame};
}

void MainWindow::alignToolWindow(QWidget* window)
{
    // The correction below moves the window once more; that move is ours
    // and is taken as it stands, so two rules can never push it to and fro.
    const QRect frame = window->frameGeometry();
    const QVariant ownMove = window->property("alignedTo");
    window->setProperty("alignedTo", QVariant());
    if (ownMove.isValid() && ownMove.toPoint() == frame.topLeft())
        return;
    QPoint target = AlignWindow(frame.topLeft(), frame.size());
    if (window == tools_ && palettes_->isVisible())
        target = SnapToPalettes(target, frame.size(), palettes_->frameGeometry(), sizingFrame());
    if (target == frame.topLeft())
        return;
    window->setProperty("alignedTo", target);
    window->move(target);
}

} // namespace qw
