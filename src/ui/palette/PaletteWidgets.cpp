#include "ui/palette/PaletteWidgets.h"

#include "palette/PaletteImages.h"

#include <QMouseEvent>
#include <QPainter>

namespace qw {

void PaletteImageBox::setImage(QImage image)
{
    image_ = std::move(image);
    setFixedSize(image_.size());
    update();
}

void PaletteImageBox::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, image_); }

void PaletteImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(at) && Clicked)
        Clicked(at);
}

void PaletteImageBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && DoubleClicked)
        DoubleClicked(event->position().toPoint());
}

void PaletteImageBox::mouseMoveEvent(QMouseEvent* event)
{
    if (Moved)
        Moved(event->position().toPoint());
}

CellSelectionFrame::CellSelectionFrame(QWidget* parent) : QWidget(parent)
{
    setFixedSize(PaletteCellSize + 1, PaletteCellSize + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CellSelectionFrame::frameCell(QPoint gridOrigin, int column, int row)
{
    // One pixel up and left of the cell, so that the outline surrounds it.
    move(gridOrigin + QPoint(PaletteCellSize * column - 1, PaletteCellSize * row - 1));
    raise();
}

void CellSelectionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace qw
