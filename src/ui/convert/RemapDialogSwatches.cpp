#include "ui/convert/RemapDialogSwatches.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace qw {
namespace {

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// The black square of a cell whose top left corner is at `corner`, with the
// colour inside its one-pixel border.
void DrawCell(QPainter& painter, QPoint corner, Color color)
{
    painter.fillRect(corner.x() + 2, corner.y() + 2, 14, 14, Qt::black);
    painter.fillRect(corner.x() + 3, corner.y() + 3, 12, 12, ToQColor(color));
}

// The one-pixel outline from the cell's corner to the next cell's corner.
void DrawFrame(QPainter& painter, QPoint corner)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(corner.x(), corner.y(), SwatchCellSize, SwatchCellSize);
}

QImage FacePicture(QSize size, const QColor& face)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(face);
    return image;
}

} // namespace

QImage DrawColorGrid(const ColorList& colors, QPoint framedCell, const QColor& face)
{
    QImage image = FacePicture({SwatchGridSide, SwatchGridSide}, face);
    QPainter painter(&image);
    for (int row = 0; row < SwatchGridCells; ++row)
        for (int column = 0; column < SwatchGridCells; ++column)
            DrawCell(painter, {SwatchCellSize * column, SwatchCellSize * row},
                     colors.colors[SwatchGridCells * row + column]);
    DrawFrame(painter, framedCell * SwatchCellSize);
    return image;
}

QImage DrawRegisterStrip(const std::array<Color, 16>& cellColors, int drawnCells, int framedCell,
                         const QColor& face)
{
    QImage image = FacePicture({SwatchGridSide, SwatchStripHeight}, face);
    QPainter painter(&image);
    for (int i = 0; i < drawnCells; ++i)
        DrawCell(painter, {SwatchCellSize * i, 0}, cellColors[i]);
    if (framedCell >= 0)
        DrawFrame(painter, {SwatchCellSize * framedCell, 0});
    return image;
}

QString ColorDescription(Color color, const AtariColors& palette)
{
    const int atari = AverageColorAtari(color, palette) & 0xFE;
    return QString("RGB (%1, %2, %3)\r\nGTIA ($%4)")
        .arg(RedOf(color))
        .arg(GreenOf(color))
        .arg(BlueOf(color))
        .arg(QString("%1").arg(atari, 2, 16, QChar('0')).toUpper());
}

void ReplaceHint(QWidget* widget, const QString& text)
{
    if (widget->toolTip() == text)
        return;
    QToolTip::hideText();
    widget->setToolTip(text);
}

SwatchBox::SwatchBox(QSize size, QPoint cells, QWidget* parent) : QWidget(parent), cells_(cells)
{
    setFixedSize(size);
    setMouseTracking(true);
}

void SwatchBox::setImage(QImage image)
{
    image_ = std::move(image);
    update();
}

void SwatchBox::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, image_); }

QPoint SwatchBox::cellAt(QPoint position) const
{
    // Left of or above the first cell there is none; division alone would say 0.
    if (position.x() < 0 || position.y() < 0)
        return NoCell;
    // A strip's cells take its whole height, frame line included; the last
    // line and column of the grid belong to no cell.
    const int rowPitch = height() / cells_.y();
    const QPoint cell(position.x() / SwatchCellSize, position.y() / rowPitch);
    if (cell.x() >= cells_.x() || cell.y() >= cells_.y())
        return NoCell;
    return cell;
}

void SwatchBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell != NoCell && CellClicked)
        CellClicked(cell);
}

void SwatchBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell == hoveredCell_)
        return;
    hoveredCell_ = cell;
    if (cell != NoCell && CellEntered)
        CellEntered(cell);
}

void SwatchBox::leaveEvent(QEvent* event)
{
    // Coming back to the same cell must refresh the hint: its colour may have
    // been reassigned meanwhile.
    hoveredCell_ = NoCell;
    QWidget::leaveEvent(event);
}

} // namespace qw
