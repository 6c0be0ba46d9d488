#include "app/PictureView.h"

#include "app/DocumentWindow.h"
#include "core/DocumentRecord.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

namespace qw {

PictureView::PictureView(DocumentWindow& document) : QAbstractScrollArea(&document), document_(document)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
}

QSize PictureView::pictureSize() const
{
    const DocumentRecord& doc = document_.record();
    return {doc.Width * 2 * doc.Zoom, doc.Height * doc.Zoom};
}

QSize PictureView::sizeHint() const { return pictureSize(); }

QRect PictureView::imageRect() const
{
    const QSize picture = pictureSize();
    const QSize client = viewport()->size();
    const int left = client.width() > picture.width() ? (client.width() - picture.width()) / 2
                                                      : -horizontalScrollBar()->value();
    const int top = client.height() > picture.height() ? (client.height() - picture.height()) / 2
                                                       : -verticalScrollBar()->value();
    return {QPoint(left, top), picture};
}

void PictureView::updateScrollRanges()
{
    const QSize picture = pictureSize();
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, picture.width() - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setRange(0, std::max(0, picture.height() - client.height()));
    verticalScrollBar()->setPageStep(client.height());
}

void PictureView::ImageCenter(bool resize)
{
    const DocumentRecord& doc = document_.record();
    const int column = horizontalScrollBar()->value() / (2 * doc.PrevZoom);
    const int row = verticalScrollBar()->value() / doc.PrevZoom;
    if (resize) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(document_.parentWidget()))
            window->adjustSize();
    }
    updateScrollRanges();
    horizontalScrollBar()->setValue(doc.Zoom * column * 2);
    verticalScrollBar()->setValue(doc.Zoom * row);
    viewport()->update();
}

void PictureView::hideMarker() {}

void PictureView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRanges();
}

void PictureView::scrollContentsBy(int, int) { viewport()->update(); }

void PictureView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect area = imageRect();
    const QRect dirty = event->rect();
    painter.fillRect(dirty, Qt::white);
    painter.fillRect(dirty, QBrush(Qt::black, Qt::DiagCrossPattern));

    const DocumentRecord& doc = document_.record();
    const PictureBitmap& bitmap = document_.bitmap();
    const int zoom = doc.Zoom;
    const QRect visible = dirty.intersected(area);
    if (visible.isEmpty() || bitmap.width() == 0)
        return;
    // The bitmap pixels under the visible part, scaled on the fly.
    const int x0 = (visible.left() - area.left()) / zoom;
    const int y0 = (visible.top() - area.top()) / zoom;
    const int x1 = std::min(bitmap.width(), (visible.right() - area.left()) / zoom + 1);
    const int y1 = std::min(bitmap.height(), (visible.bottom() - area.top()) / zoom + 1);
    QImage source(x1 - x0, y1 - y0, QImage::Format_RGB32);
    for (int y = y0; y < y1; ++y) {
        const PictureBitmap::Pixel* in = bitmap.row(y) + x0;
        auto* out = reinterpret_cast<QRgb*>(source.scanLine(y - y0));
        for (int x = 0; x < x1 - x0; ++x)
            out[x] = in[x] | 0xFF000000u; // the fourth byte is the pixel value, not alpha
    }
    const QRect target(area.left() + x0 * zoom, area.top() + y0 * zoom, source.width() * zoom,
                       source.height() * zoom);
    painter.drawImage(target, source);
}

} // namespace qw
