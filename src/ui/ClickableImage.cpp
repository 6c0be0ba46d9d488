/*
 * Shows one image at its own size and turns mouse positions into cell coordinates. cellAt does the
 * mapping; the release, double-click and move handlers hand the cell to the CellClicked,
 * CellDoubleClicked and CellEntered callbacks when these are set. hoveredCell_ keeps the last cell
 * so that CellEntered fires once per cell entered.
 */
#include "ui/ClickableImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace qw {

ClickableImage::ClickableImage(QWidget* parent, QSize cellSize) : QWidget(parent), cellSize_(cellSize)
{
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
}

void ClickableImage::setImage(QImage image)
{
    image_ = std::move(image);
    setFixedSize(image_.size());
    // The new image may have other cells, so the next move reports its cell again.
    hoveredCell_.reset();
    update();
}

void ClickableImage::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, image_); }

std::optional<QPoint> ClickableImage::cellAt(QPointF position) const
{
    // An empty cell size makes the whole image a single cell.
    const QSize cell = cellSize_.isEmpty() ? image_.size() : cellSize_;
    const QPoint at = position.toPoint();
    // Left of or above the image there is none; division alone would say 0.
    if (cell.isEmpty() || at.x() < 0 || at.y() < 0)
        return std::nullopt;
    const QPoint found(at.x() / cell.width(), at.y() / cell.height());
    // A partial cell at the right or bottom edge counts as none: 17-pixel cells in a 40-pixel-wide
    // image put x 34..39 in column 2, and 3 * 17 = 51 > 40.
    if ((found.x() + 1) * cell.width() > image_.width() || (found.y() + 1) * cell.height() > image_.height())
        return std::nullopt;
    return found;
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<QPoint> cell = cellAt(event->position());
    if (event->button() == Qt::LeftButton && cell && CellClicked)
        CellClicked(*cell);
}

void ClickableImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    const std::optional<QPoint> cell = cellAt(event->position());
    if (event->button() == Qt::LeftButton && cell && CellDoubleClicked)
        CellDoubleClicked(*cell);
}

void ClickableImage::mouseMoveEvent(QMouseEvent* event)
{
    const std::optional<QPoint> cell = cellAt(event->position());
    // Moving off every cell records nullopt without a callback.
    if (cell == hoveredCell_)
        return;
    hoveredCell_ = cell;
    if (cell && CellEntered)
        CellEntered(*cell);
}

void ClickableImage::leaveEvent(QEvent* event)
{
    // Coming back to the same cell reports it again: what it shows may have
    // changed meanwhile.
    hoveredCell_.reset();
    QWidget::leaveEvent(event);
}

} // namespace qw
