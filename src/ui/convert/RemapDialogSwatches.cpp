/*
 * Paints the remap dialog's colour grid and register strips and makes their hint texts. Each
 * picture is an image filled with the button face, each cell a black square holding its colour,
 * with a one-pixel frame around the chosen cell.
 */
#include "ui/convert/RemapDialogSwatches.h"

#include <QPainter>
#include <QToolTip>

namespace qw {
namespace {

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// The black square of a cell whose top left corner is at `corner`, with the
// colour inside its one-pixel border.
void DrawCell(QPainter& painter, QPoint corner, Color color)
{
    // In a 17-pixel cell at x, the black square covers x+2 to x+15 and the colour x+3 to x+14,
    // which leaves room for the frame.
    painter.fillRect(corner.x() + 2, corner.y() + 2, 14, 14, Qt::black);
    painter.fillRect(corner.x() + 3, corner.y() + 3, 12, 12, ToQColor(color));
}

// The one-pixel outline from the cell's corner to the next cell's corner.
void DrawFrame(QPainter& painter, QPoint corner)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen, drawRect spans width + 1 pixels, so the outline reaches the next
    // cell's corner; hence the extra pixel in 273 = 16 * 17 + 1.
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
    // The framed cell is a (column, row) pair; times 17 it gives the corner, so (3, 2) becomes
    // (51, 34).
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
    // Clearing the low bit makes the number even, so 0x37 becomes 0x36.
    const int atari = AverageColorAtari(color, palette) & 0xFE;
    return QString("RGB (%1, %2, %3)\r\nGTIA ($%4)")
        .arg(RedOf(color))
        .arg(GreenOf(color))
        .arg(BlueOf(color))
        .arg(QString("%1").arg(atari, 2, 16, QChar('0')).toUpper());
}

void ReplaceHint(QWidget* widget, const QString& text)
{
    // An unchanged text leaves a showing hint in place.
    if (widget->toolTip() == text)
        return;
    QToolTip::hideText();
    widget->setToolTip(text);
}

} // namespace qw
