#include "edit/PictureTool.h"

#include <QPainter>

namespace qw {

void PaintMarkerFrame(QPainter& painter, const ViewPlacement& view, const QRect& area, bool dotted)
{
    if (area.isEmpty())
        return;
    painter.setPen(QPen(Qt::white, 0, dotted ? Qt::DotLine : Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(view.onScreen(area).adjusted(0, 0, -1, -1));
}

} // namespace qw
