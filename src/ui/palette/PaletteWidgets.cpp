#include "ui/palette/PaletteWidgets.h"

#include "palette/PaletteImages.h"

#include <QPainter>

namespace qw {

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
