#include "ui/view/PreviewWindow.h"

#include "ui/document/DocumentWindow.h"
#include "ui/ToolWindowFlags.h"
#include "ui/document/DocumentHost.h"
#include "ui/view/PictureView.h"
#include "ui/view/ZoomGeometry.h"
#include "core/DocumentRecord.h"
#include "core/OpaqueImage.h"
#include "formats/PictureKinds.h"

#include <QAction>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace qw {

PreviewWindow::PreviewWindow(DocumentHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    MakeToolWindow(*this);
    setWindowTitle("Preview");
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(host.action("ViewPreview"), &QAction::triggered, this, &QWidget::setVisible);
}

void PreviewWindow::refresh()
{
    DocumentWindow* window = host_.activeDocumentWindow();
    if (window == nullptr)
        return;
    CopyOpaqueImage(window->shownPicture(), activeArea_);
    setFixedSize(activeArea_.size());
    SetActiveAreaMarker();
    update();
}

void PreviewWindow::SetActiveAreaMarker()
{
    std::optional<QRect> placed;
    if (DocumentWindow* window = host_.activeDocumentWindow()) {
        const DocumentRecord& doc = window->record();
        const PictureView* view = window->view();
        placed = ActiveAreaMarkerRect(view->viewport()->size(), view->scrollPosition(), doc.Zoom, doc.Width,
                                      doc.Height);
    }
    if (placed == marker_)
        return;
    updateMarkerArea();
    marker_ = placed;
    updateMarkerArea();
}

void PreviewWindow::updateMarkerArea()
{
    if (marker_)
        update(*marker_);
}

void PreviewWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!activeArea_.rect().contains(event->rect()))
        painter.fillRect(event->rect(), Qt::black); // before the first picture arrives
    painter.drawImage(event->rect().topLeft(), activeArea_, event->rect());
    if (marker_) {
        painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(marker_->adjusted(0, 0, -1, -1)); // w pixels wide, outline included
    }
}

void PreviewWindow::rememberPointer(QPoint position)
{
    if (DocumentWindow* window = host_.activeDocumentWindow())
        pointer_ = PreviewPoint(position, KindOf(window->record().Type));
}

void PreviewWindow::scrollDocumentToPointer()
{
    DocumentWindow* window = host_.activeDocumentWindow();
    if (window == nullptr)
        return;
    window->view()->setScrollPosition(PreviewScrollTarget(pointer_, window->record().Zoom));
    SetActiveAreaMarker();
}

void PreviewWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    rememberPointer(event->position().toPoint());
    dragging_ = true;
}

void PreviewWindow::mouseMoveEvent(QMouseEvent* event)
{
    rememberPointer(event->position().toPoint());
    if (dragging_)
        scrollDocumentToPointer();
}

void PreviewWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Releasing over the picture completes a click, which scrolls there too.
    if (dragging_ && rect().contains(event->position().toPoint()))
        scrollDocumentToPointer();
    dragging_ = false;
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    host_.action("ViewPreview")->setChecked(false);
    event->accept();
}

} // namespace qw
