/*
 * Draws the palette windows' pictures into RGB32 QImages with QPainter. Each function fills its
 * image with the background, then paints cells at multiples of PaletteCellSize, turning Atari
 * colour values into QColors through the palette. DrawLayerBox instead draws a two-line frame and,
 * when given a point, the check box of DrawCheckMark. No state is kept between calls.
 */
#include "palette/PaletteImages.h"

#include <QPainter>

namespace qw {
namespace {

QColor ToQColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// The small ticked check box that marks the layer box chosen for drawing;
// (x, y) is the top-left pixel of its black inner edge.
void DrawCheckMark(QPainter& painter, int x, int y, QColor buttonFace)
{
    // A white 12 x 12 face, gray and black lines on the top and left and button-face lines on the
    // right and bottom give a sunken box; the tick comes last so it lies over the face.
    painter.fillRect(QRect(x - 1, y - 1, 12, 12), Qt::white);
    painter.setPen(Qt::gray);
    painter.drawLine(x - 1, y + 9, x - 1, y - 1);
    painter.drawLine(x - 1, y - 1, x + 9, y - 1);
    painter.setPen(Qt::black);
    painter.drawLine(x, y + 9, x, y);
    painter.drawLine(x, y, x + 9, y);
    painter.setPen(buttonFace);
    painter.drawLine(x + 10, y - 1, x + 10, y + 10);
    painter.drawLine(x - 1, y + 10, x + 10, y + 10);
    painter.setPen(QPen(Qt::black, 2));
    // Down three pixels to the right, then up to near the top edge.
    const QPoint tick[] = {{x + 2, y + 5}, {x + 5, y + 8}, {x + 8, y + 2}};
    painter.drawPolyline(tick, 3);
}

// A 17-pixel cell at (x, y): a black 14 x 14 square with the colour in its
// inner 12 x 12.
void DrawCell(QPainter& painter, int x, int y, QColor color)
{
    // The square covers pixels 1..14 of the cell, so neighbouring squares are three background
    // pixels apart.
    painter.fillRect(QRect(x + 1, y + 1, 14, 14), Qt::black);
    painter.fillRect(QRect(x + 2, y + 2, 12, 12), color);
}

} // namespace

QSize PaletteGridSize(const PictureKind& kind)
{
    // For example 8 columns and 16 rows give 136 x 272.
    return {kind.GridColumns * PaletteCellSize, kind.GridRows * PaletteCellSize};
}

QImage DrawPaletteGrid(const ColorGrid& grid, QSize size, QColor background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column) {
            const int cell = row * 16 + column;
            // Cells not allowed keep the background; cells beyond the image size are clipped by
            // the painter.
            if (!grid.CellAllowed[cell])
                continue;
            DrawCell(painter, PaletteCellSize * column, PaletteCellSize * row, ToQColor(grid.CellColors[cell]));
        }
    return image;
}

QImage DrawRegisterStrip(const AtariColors& palette, std::span<const std::uint8_t> registers,
                         Qt::Orientation orientation, QColor background)
{
    // For example nine registers give a 153 x 17 strip when horizontal.
    const int length = PaletteCellSize * static_cast<int>(registers.size());
    const QSize size = orientation == Qt::Horizontal ? QSize(length, PaletteCellSize) : QSize(PaletteCellSize, length);
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    for (int i = 0; i < static_cast<int>(registers.size()); ++i) {
        const int along = PaletteCellSize * i;
        const QColor color = ToQColor(palette[registers[i]]);
        if (orientation == Qt::Horizontal)
            DrawCell(painter, along, 0, color);
        else
            DrawCell(painter, 0, along, color);
    }
    return image;
}

QImage DrawAtariColorGrid(const AtariColors& palette, QColor background)
{
    QImage image(AtariColorGridSize, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    for (int hue = 0; hue < 16; ++hue)
        for (int column = 0; column < 8; ++column)
            DrawCell(painter, PaletteCellSize * column, PaletteCellSize * hue, ToQColor(palette[hue * 16 + 2 * column]));
    return image;
}

QImage DrawLayerBox(QSize size, QColor fill, std::optional<QPoint> check, QColor buttonFace)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // Width - 1 and height - 1 put the black frame on the outermost pixels; the white one sits one
    // pixel inside.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.setPen(Qt::white);
    painter.drawRect(1, 1, size.width() - 3, size.height() - 3);
    if (check)
        DrawCheckMark(painter, check->x(), check->y(), buttonFace);
    return image;
}

QImage DrawPalettePreview(const PaletteTriples& colors, QColor background)
{
    QImage image(PalettePreviewSize, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    for (int hue = 0; hue < 16; ++hue)
        for (int luminance = 0; luminance < 16; ++luminance) {
            const std::size_t entry = 3 * static_cast<std::size_t>(hue * 16 + luminance);
            // Cells step 9 pixels across and 6 down, so 16 of them fill 144 x 96 exactly, the last
            // column and row being gap.
            painter.fillRect(QRect(9 * luminance, 6 * hue, 8, 5),
                             QColor(colors[entry], colors[entry + 1], colors[entry + 2]));
        }
    return image;
}

} // namespace qw
