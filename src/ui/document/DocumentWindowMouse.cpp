// The mouse on a document's picture: each gesture goes to the tool that
// CurrentTool names at that moment, the picture changes through applyChange
// so that every stroke is one undo step.
#include "ui/document/DocumentWindow.h"

#include "app/MainWindow.h"
#include "ui/view/PictureView.h"
#include "ui/view/PreviewWindow.h"
#include "ui/view/ZoomGeometry.h"
#include "core/DocumentRecord.h"
#include "ui/palette/PalettesWindow.h"

#include <QCursor>
#include <QKeyEvent>

namespace qw {

QPoint DocumentWindow::picturePositionAt(QPoint pointer) const
{
    const DocumentRecord& doc = record();
    return PicturePosition(pointer - view_->imageRect().topLeft(), doc.Zoom, doc.Width, doc.Height);
}

QPoint DocumentWindow::mousePos() const { return view_->pointerPosition(); }

void DocumentWindow::pictureMousePress(QPoint pointer) { pressAt(picturePositionAt(pointer)); }

void DocumentWindow::pictureMouseMove(QPoint pointer)
{
    // The position is taken before a drag past the edge scrolls the view.
    const QPoint image = pointer - view_->imageRect().topLeft();
    ToolState& tools = main_.editor().Tools;
    if (tools.ButtonDown)
        view_->scrollWhileDragging(pointer);
    view_->followPointer(image);
    if (!tools.ButtonDown)
        return;
    Canvas target = canvas();
    const ChangedArea changed = tools_.current().move(target, mousePos());
    if (!changed)
        view_->viewport()->update();
    else if (!changed->isEmpty())
        view_->viewport()->update(ViewPlacement{view_->imageRect().topLeft(), record().Zoom}.onScreen(*changed));
}

void DocumentWindow::pictureMouseRelease(QPoint pointer)
{
    releaseAt(picturePositionAt(pointer), view_->imageRect().contains(pointer));
}

void DocumentWindow::pressAt(QPoint at)
{
    ToolState& tools = main_.editor().Tools;
    tools.ButtonDown = true;
    if (tools.CurrentTool == SelectionTool) {
        // Framing an area changes no pixel: no undo step for it.
        record().Modified = true;
        Canvas target = canvas();
        tools_.current().press(target, at);
    } else if (!applyChange([&](Canvas& target) { tools_.current().press(target, at); })) {
        tools.ButtonDown = false; // without a snapshot the gesture is not made
    }
    view_->viewport()->update();
}

void DocumentWindow::releaseAt(QPoint at, bool click)
{
    ToolState& tools = main_.editor().Tools;
    if (click) {
        Canvas target = canvas();
        tools_.current().click(target, at);
    }
    tools_.current().release();
    tools.ButtonDown = false;
    main_.previewWindow()->refresh();
    view_->viewport()->update();
    main_.palettesWindow()->refresh(); // the dropper chose new colours
    main_.setSelectionCommandsEnabled(tools.CurrentTool == SelectionTool && selection_.exists());
}

void DocumentWindow::keyReleaseEvent(QKeyEvent* event)
{
    // An arrow key moves the pointer by one Atari pixel; the picture then
    // follows the pointer as it follows the mouse.
    const QSize atariPixel = GridStep(record(), record().Zoom);
    const int across = atariPixel.width();
    const int down = atariPixel.height();
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-across, 0}; break;
    case Qt::Key_Right: step = {across, 0}; break;
    case Qt::Key_Up: step = {0, -down}; break;
    case Qt::Key_Down: step = {0, down}; break;
    default: QWidget::keyReleaseEvent(event); return;
    }
    QCursor::setPos(QCursor::pos() + step);
}

} // namespace qw
