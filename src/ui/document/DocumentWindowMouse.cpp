// The mouse on a document's picture: each gesture goes to the tool that
// CurrentTool names at that moment, and is one change scope from the press
// to the release, so that every stroke is one undo step.
#include "core/DocumentRecord.h"
#include "ui/document/DocumentHost.h"
#include "ui/document/DocumentWindow.h"
#include "ui/view/PictureView.h"
#include "ui/view/ZoomGeometry.h"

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
    const bool dragging = host_.editor().Tools.ButtonDown;
    if (dragging)
        view_->scrollWhileDragging(pointer);
    view_->followPointer(image);
    if (!dragging)
        return;
    // A floating paste follows the pointer with no button held and no
    // gesture open: it moves over the picture without changing it.
    Canvas target = gesture_ ? gesture_->canvas() : canvas();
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
    ToolState& tools = host_.editor().Tools;
    // Framing an area changes no pixel: it opens no change at all, so the
    // document neither gains an undo step nor counts as changed.
    if (tools.CurrentTool == SelectionTool) {
        tools.ButtonDown = true;
        Canvas target = canvas();
        tools_.current().press(target, at);
        view_->viewport()->update();
        return;
    }
    gesture_.emplace(beginChange());
    tools.ButtonDown = gesture_->isOpen();
    if (!gesture_->isOpen())
        gesture_.reset(); // without a snapshot the gesture is not made
    else
        gesture_->apply([&](Canvas& target) { tools_.current().press(target, at); });
    view_->viewport()->update();
}

void DocumentWindow::releaseAt(QPoint at, bool click)
{
    ToolState& tools = host_.editor().Tools;
    const bool framing = tools.CurrentTool == SelectionTool && tools.ButtonDown;
    if (click && (gesture_ || framing)) {
        Canvas target = gesture_ ? gesture_->canvas() : canvas();
        tools_.current().click(target, at);
    }
    tools_.current().release();
    if (gesture_) {
        gesture_->commit();
        gesture_.reset();
    }
    tools.ButtonDown = false;
    host_.refreshPreview();
    view_->viewport()->update();
    host_.refreshPalettes(); // the dropper chose new colours
    host_.setSelectionCommandsEnabled(tools.CurrentTool == SelectionTool && selection_.exists());
}

void DocumentWindow::clickAtPointer()
{
    pressAt(mousePos());
    releaseAt(mousePos(), true);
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
