#include "effects/Mosaics.h"

#include <QPainter>
#include <QRect>

namespace qw {
namespace {

// One block of a mosaic: its area and where its colour is taken.
struct MosaicBlock {
    QRect Area;
    QPoint Sample;
};

// The blocks of a mosaic of block size S in the order they are painted:
// the whole blocks, then the narrower ones at the right edge from the top,
// then those at the bottom edge from the left and the corner last. None
// when S is below 2 or above half the width or height.
template <typename PaintBlock>
void ForEachBlock(int size, int width, int height, PaintBlock paint)
{
    if (size < 2 || size > width / 2 || size > height / 2)
        return;
    const int columns = width / size;
    const int rows = height / size;
    const int restWidth = width % size;
    const int restHeight = height % size;
    const int half = size / 2;
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < columns; ++bx)
            paint(MosaicBlock{{bx * size, by * size, size, size}, {bx * size + half, by * size + half}});
    if (restWidth != 0)
        for (int by = 0; by < rows; ++by)
            paint(MosaicBlock{{width - restWidth, by * size, restWidth, size}, {width - 1, by * size + half}});
    if (restHeight != 0) {
        for (int bx = 0; bx < columns; ++bx)
            paint(MosaicBlock{{bx * size, height - restHeight, size, restHeight}, {bx * size + half, height - 1}});
        if (restWidth != 0)
            paint(MosaicBlock{{width - restWidth, height - restHeight, restWidth, restHeight},
                              {width - 1, height - 1}});
    }
}

Color SampleOf(const EffectImage& b, const MosaicBlock& block) { return b.at(block.Sample.x(), block.Sample.y()); }

} // namespace

void Mosaic(int size, EffectImage& a, const EffectImage& b)
{
    ForEachBlock(size, a.width(), a.height(), [&](const MosaicBlock& block) {
        const Color color = SampleOf(b, block);
        for (int y = block.Area.top(); y <= block.Area.bottom(); ++y)
            for (int x = block.Area.left(); x <= block.Area.right(); ++x)
                a.at(x, y) = color;
    });
}

void CircleMosaic(int size, EffectImage& a, const EffectImage& b)
{
    QImage view = a.painterView();
    QPainter painter(&view);
    painter.setPen(Qt::NoPen);
    ForEachBlock(size, a.width(), a.height(), [&](const MosaicBlock& block) {
        const Color color = SampleOf(b, block);
        painter.setBrush(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
        // A full-sized circle that ends where the block ends.
        const QRect& area = block.Area;
        painter.drawEllipse(QRectF(area.right() + 1 - size, area.bottom() + 1 - size, size, size));
    });
    painter.end();
    a.endPainting();
}

void RunMosaic(EffectImage& a, EffectImage& b, const EffectParams& params) { Mosaic(params[MosaicRange], a, b); }

void RunCircleMosaic(EffectImage& a, EffectImage& b, const EffectParams& params)
{
    CircleMosaic(params[CircleMosaicRange], a, b);
}

} // namespace qw
