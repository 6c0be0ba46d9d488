#include "edit/ToolCursors.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <optional>

namespace qw {
namespace {

// A tool's picture on a 20 x 20 grid: lines to stroke and shapes to fill.
// The painting tools point with their tip at (2, 18).
struct Glyph {
    QPainterPath Lines;
    QPainterPath Solid;
    bool Dotted = false;
};

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath Line(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

Glyph GlyphOf(Tool tool)
{
    Glyph glyph;
    switch (tool) {
    case BrushTool:
        glyph.Lines = Line({18, 2}, {11, 9});
        glyph.Solid = Polygon({{10, 7}, {13, 10}, {8, 15}, {2, 18}, {5, 12}});
        break;
    case FillTool:
        glyph.Lines = Polygon({{6, 8}, {13, 4}, {18, 12}, {10, 17}});
        glyph.Lines.moveTo(6, 8);
        glyph.Lines.quadTo(6, 0, 13, 4); // the handle
        glyph.Solid = Polygon({{6, 8}, {8, 10}, {3, 18}, {1, 17}, {3, 11}});
        break;
    case DropperTool:
        glyph.Lines = Line({6, 14}, {2, 18});
        glyph.Solid.addEllipse(QPointF(16, 4), 3, 3);
        glyph.Solid.addPath(Polygon({{12, 6}, {14, 8}, {7, 15}, {5, 13}}));
        break;
    case LineTool: glyph.Lines = Line({3, 17}, {17, 3}); break;
    case CircleTool: glyph.Lines.addEllipse(QRectF(3, 3, 14, 14)); break;
    case EllipseTool: glyph.Lines.addEllipse(QRectF(1, 6, 18, 9)); break;
    case RectangleTool: glyph.Lines.addRect(QRectF(3, 5, 14, 10)); break;
    case SelectionTool:
    case FloatingPasteTool:
        glyph.Lines.addRect(QRectF(3, 3, 14, 14));
        glyph.Dotted = true;
        break;
    }
    return glyph;
}

// Black on a white edge, so that the shape shows on any picture colour.
void PaintGlyph(QPainter& painter, const Glyph& glyph)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen edge(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(glyph.Lines, edge);
    painter.strokePath(glyph.Solid, edge);
    painter.fillPath(glyph.Solid, Qt::black);
    painter.strokePath(glyph.Lines, QPen(Qt::black, 1.2, glyph.Dotted ? Qt::DotLine : Qt::SolidLine));
}

// A cross with an open centre around (8, 8), the hot spot of the shape tools.
void PaintCrosshair(QPainter& painter)
{
    QPainterPath cross = Line({8, 0}, {8, 6});
    cross.addPath(Line({8, 10}, {8, 16}));
    cross.addPath(Line({0, 8}, {6, 8}));
    cross.addPath(Line({10, 8}, {16, 8}));
    painter.strokePath(cross, QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    painter.strokePath(cross, QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
}

QImage TransparentImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QCursor ToolCursor(int number)
{
    struct Look {
        std::optional<Tool> Shape; // the tool whose picture the cursor shows
        bool Crosshair;
    };
    static const Look looks[8] = {
        {BrushTool, false},     {DropperTool, false},   {std::nullopt, true}, {FillTool, false},
        {SelectionTool, true}, {RectangleTool, true}, {CircleTool, true},   {LineTool, true},
    };
    if (number < 1 || number > 8)
        return QCursor(Qt::ArrowCursor);
    const Look& look = looks[number - 1];
    QImage image = TransparentImage(32);
    QPainter painter(&image);
    if (look.Crosshair) {
        PaintCrosshair(painter);
        if (look.Shape) {
            // The shape beside the cross, at half size, tells the tools apart.
            painter.translate(12, 12);
            painter.scale(0.5, 0.5);
            PaintGlyph(painter, GlyphOf(*look.Shape));
        }
    } else {
        PaintGlyph(painter, GlyphOf(*look.Shape));
    }
    painter.end();
    const QPoint hotSpot = look.Crosshair ? QPoint(8, 8) : QPoint(2, 18);
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

QIcon ToolIcon(Tool tool)
{
    QImage image = TransparentImage(22);
    QPainter painter(&image);
    painter.translate(1, 1);
    PaintGlyph(painter, GlyphOf(tool));
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

} // namespace qw
