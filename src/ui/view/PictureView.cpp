#include "ui/view/PictureView.h"

#include "ui/document/DocumentWindow.h"
#include "ui/document/DocumentHost.h"
#include "ui/view/ZoomGeometry.h"
#include "ui/view/ZoomedPicture.h"
#include "core/DocumentRecord.h"
#include "edit/PictureTool.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

namespace qw {
namespace {

constexpr Qt::WindowStates MaximisedOrMinimised = Qt::WindowMaximized | Qt::WindowMinimized;

// The rendered visible part of whichever view paints: paints run one at a
// time on the interface thread, so all views share one buffer, kept between
// paints to spare a window-sized allocation each time.
QImage& PaintBuffer()
{
    static QImage buffer;
    return buffer;
}

} // namespace

PictureView::PictureView(DocumentWindow& document) : QAbstractScrollArea(&document), document_(document)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
}

QSize PictureView::pictureSize() const
{
    const DocumentRecord& doc = document_.record();
    return ZoomedPictureSize(doc.Width, doc.Height, doc.Zoom);
}

QSize PictureView::sizeHint() const { return pictureSize(); }

QRect PictureView::imageRect() const
{
    const QSize picture = pictureSize();
    const QSize client = viewport()->size();
    const QPoint scroll = scrollPosition();
    return {QPoint(ImageOrigin(client.width(), picture.width(), scroll.x()),
                   ImageOrigin(client.height(), picture.height(), scroll.y())),
            picture};
}

QPoint PictureView::scrollPosition() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

void PictureView::setScrollPosition(QPoint position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

QMdiSubWindow* PictureView::subWindow() const { return qobject_cast<QMdiSubWindow*>(document_.parentWidget()); }

void PictureView::updateScrollRanges()
{
    const QSize picture = pictureSize();
    // A picture that fits once the scroll bars are gone needs none; otherwise
    // the bars take their room and the ranges follow the viewport left over.
    const QSize whole = maximumViewportSize();
    const bool fits = picture.width() <= whole.width() && picture.height() <= whole.height();
    const QSize client = fits ? whole : viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, picture.width() - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setRange(0, std::max(0, picture.height() - client.height()));
    verticalScrollBar()->setPageStep(client.height());
}

void PictureView::centrePicture(bool resize) { centre(resize, document_.record().PrevZoom); }

bool PictureView::fitsIntoMainWindow() const
{
    const QMdiSubWindow* window = subWindow();
    if (window == nullptr || (window->windowState() & MaximisedOrMinimised))
        return false;
    const QSize area = document_.host().Area().size();
    const QSize picture = pictureSize();
    return picture.width() <= area.width() && picture.height() <= area.height();
}

// scrollZoom is the zoom the current scroll positions were made for.
void PictureView::centre(bool resize, int scrollZoom)
{
    const QPoint kept = ScrollKeepingTopLeft(scrollPosition(), scrollZoom, document_.record().Zoom);
    updateGeometry(); // the size hint follows the zoom
    if (resize && fitsIntoMainWindow())
        subWindow()->adjustSize();
    updateScrollRanges();
    setScrollPosition(kept);
    // A selection frame does not follow the picture to its new place: it ends.
    if (document_.host().editor().Tools.CurrentTool == SelectionTool)
        document_.endSelection();
    viewport()->update();
}

void PictureView::zoomChanged()
{
    centrePicture(false);
    const int zoom = document_.record().Zoom;
    if (zoom >= GridZoom && document_.host().editor().Tools.CurrentTool < SelectionTool)
        showPixelCursor();
    else
        hideMarker(); // no pixel cursor
    ShowGrid();
    followPreview();
}

bool PictureView::gridShown() const
{
    return document_.record().Zoom >= GridZoom && document_.host().action("ViewGrid")->isChecked();
}

void PictureView::ShowGrid() { viewport()->update(); }

void PictureView::setMarker(const QRect& rect)
{
    const QPoint origin = imageRect().topLeft();
    if (markerVisible_)
        viewport()->update(marker_.translated(origin));
    marker_ = rect;
    markerVisible_ = true;
    viewport()->update(marker_.translated(origin));
}

void PictureView::hideMarker()
{
    if (markerVisible_)
        viewport()->update(marker_.translated(imageRect().topLeft()));
    markerVisible_ = false;
    marker_.setSize({0, 0});
}

void PictureView::showPixelCursor()
{
    const DocumentRecord& doc = document_.record();
    setMarker(PixelCursorRect(pointer_, doc, doc.Zoom));
}

void PictureView::followPointer(QPoint image)
{
    const DocumentRecord& doc = document_.record();
    pointer_ = PicturePosition(image, doc.Zoom, doc.Width, doc.Height);
    document_.host().setStatusText(1, PointerStatusText(pointer_));
    document_.followRegisterLine(pointer_.y());
    if (doc.Zoom >= GridZoom && document_.host().editor().Tools.CurrentTool < SelectionTool)
        showPixelCursor();
}

void PictureView::followPreview()
{
    DocumentHost& host = document_.host();
    if (host.activeDocumentWindow() == &document_)
        host.followPreviewFrame();
}

bool PictureView::event(QEvent* event)
{
    // The ranges must follow the new size before the scroll bars are laid
    // out for it: set afterwards, from within that layout, they would leave
    // the bars of the old size standing around a picture that now fits.
    if (event->type() == QEvent::Resize)
        updateScrollRanges();
    return QAbstractScrollArea::event(event);
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    // The picture re-centres by itself (imageRect); only the ranges and the
    // Preview's frame need to follow.
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRanges();
    followPreview();
}

void PictureView::scrollContentsBy(int, int)
{
    viewport()->update();
    followPreview();
}

void PictureView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    if (followsSubWindow_)
        return;
    if (QMdiSubWindow* window = subWindow()) {
        connect(window, &QMdiSubWindow::windowStateChanged, this, &PictureView::subWindowStateChanged);
        followsSubWindow_ = true;
    }
}

void PictureView::subWindowStateChanged(Qt::WindowStates before, Qt::WindowStates now)
{
    // Restoring a maximised or minimised window fits it to the picture again.
    // The scroll positions already belong to the current zoom.
    if ((before & MaximisedOrMinimised) && !(now & MaximisedOrMinimised)) {
        centre(true, document_.record().Zoom);
        followPreview();
    }
}

void PictureView::scrollWhileDragging(QPoint pointer)
{
    const int zoom = document_.record().Zoom;
    auto stepAlong = [zoom](const QScrollBar* bar, int at, int client) {
        if (!bar->isVisible())
            return 0;
        return at > client ? zoom : at < 0 ? -zoom : 0;
    };
    const QPoint step(stepAlong(horizontalScrollBar(), pointer.x(), viewport()->width()),
                      stepAlong(verticalScrollBar(), pointer.y(), viewport()->height()));
    if (step.isNull())
        return;
    setScrollPosition(scrollPosition() + step);
    QCursor::setPos(QCursor::pos() - step);
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        document_.pictureMousePress(event->position().toPoint());
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    // Only the active document follows the pointer, not one it passes over.
    if (document_.host().activeDocumentWindow() == &document_)
        document_.pictureMouseMove(event->position().toPoint());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        document_.pictureMouseRelease(event->position().toPoint());
}

void PictureView::wheelEvent(QWheelEvent* event)
{
    // The wheel zooms rather than scrolls: the document window handles it.
    QCoreApplication::sendEvent(&document_, event);
}

void PictureView::paintEvent(QPaintEvent* event)
{
    const DocumentRecord& doc = document_.record();
    const QRect image = imageRect();
    ZoomedScene scene{image.topLeft(), doc.Zoom, std::nullopt};
    if (gridShown())
        scene.Grid = GridStep(doc, doc.Zoom);
    const QRect area = event->rect();
    QImage& buffer = PaintBuffer();
    RenderZoomedArea(document_.shownPicture(), scene, area, buffer);

    QPainter painter(viewport());
    painter.drawImage(area.topLeft(), buffer);
    // The pixel cursor is kept in screen pixels already: a placement at zoom 1.
    if (markerVisible_)
        PaintMarkerFrame(painter, {image.topLeft(), 1}, marker_, false);
    // The tool in use belongs to the active document; the others show none
    // of its frames.
    if (document_.host().activeDocumentWindow() == &document_)
        document_.tools().current().paintOverlay(painter, {image.topLeft(), doc.Zoom});
}

} // namespace qw
