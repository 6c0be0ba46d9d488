#include "ui/view/ZoomedPicture.h"
#include "core/PictureBitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qw {
namespace {

PictureBitmap NumberedBitmap(int width, int height)
{
    PictureBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.row(y)[x] = PictureBitmap::MakePixel(static_cast<Color>(0x102030 + 0x10 * x + 0x1000 * y), 0x55);
    return bitmap;
}

QRgb Shown(const PictureBitmap& bitmap, int x, int y) { return bitmap.row(y)[x] | 0xFF000000u; }

TEST(ZoomedPicture, ScalesThePictureHatchesAroundItAndMergesTheGrid)
{
    const PictureBitmap bitmap = NumberedBitmap(4, 2);
    const ZoomedScene scene{QPoint(2, 1), 3, QSize(6, 3)};
    QImage image;
    RenderZoomedArea(bitmap, scene, QRect(0, 0, 20, 10), image);
    ASSERT_EQ(image.size(), QSize(20, 10));

    constexpr QRgb Black = 0xFF000000, White = 0xFFFFFFFF;
    struct Case {
        int X, Y;
        QRgb Expected;
    };
    const Case cases[] = {
        {0, 0, Black},                                  // hatch, an arm of the X
        {1, 0, White},                                  // hatch paper
        {3, 2, Shown(bitmap, 0, 0)},                    // inside the first bitmap pixel, off the lines
        {5, 2, Shown(bitmap, 1, 0)},                    // the zoom's second repeat starts the next pixel
        {13, 6, Shown(bitmap, 3, 1)},                   // last pixel of the picture
        {2, 1, GridDotOver(Shown(bitmap, 0, 0))},       // both lines cross at the picture's corner: one dot
        {3, 1, Shown(bitmap, 0, 0)},                    // a gap of the dotted horizontal line
        {4, 1, GridDotOver(Shown(bitmap, 0, 0))},       // a dot of it
        {8, 3, GridDotOver(Shown(bitmap, 2, 0))},       // vertical line, even row
        {8, 2, Shown(bitmap, 2, 0)},                    // vertical line, odd row: a gap
        {14, 1, GridDotOver(Black)},                    // lines go on over the hatch
        {15, 2, White},                                 // hatch right of the picture
    };
    for (const Case& c : cases)
        EXPECT_EQ(image.pixel(c.X, c.Y), c.Expected) << c.X << ',' << c.Y;
}

int Luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// Pink and light blue, on which a grid of one light colour vanished, and
// dark colours, on which a dark one would: every dot of the grid stands out
// from the colour under it by a clear step of luminance.
TEST(ZoomedPicture, GridDotsStandOutFromLightAndDarkColours)
{
    constexpr int Zoom = 8;
    const QSize step(2 * Zoom, Zoom);
    const QPoint origin(3, 5);
    for (const QRgb colour : {qRgb(255, 182, 193), qRgb(173, 216, 230), qRgb(255, 255, 255), qRgb(128, 128, 128),
                              qRgb(0, 0, 128), qRgb(0, 0, 0)}) {
        PictureBitmap bitmap(4, 3);
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                bitmap.row(y)[x] = PictureBitmap::MakePixel(MakeColor(qRed(colour), qGreen(colour), qBlue(colour)), 0);
        QImage image;
        RenderZoomedArea(bitmap, {origin, Zoom, step}, QRect(0, 0, 40, 30), image);
        const QPoint dots[] = {origin, origin + QPoint(2, 0), origin + QPoint(step.width() + 4, step.height()),
                               origin + QPoint(step.width(), 2), origin + QPoint(step.width(), step.height() + 4)};
        for (const QPoint dot : dots)
            EXPECT_GE(std::abs(Luminance(image.pixel(dot)) - Luminance(colour)), 80)
                << std::hex << colour << " at " << std::dec << dot.x() << ',' << dot.y();
        // Off the lines the picture shows as it is.
        EXPECT_EQ(image.pixel(origin + QPoint(5, 3)), colour);
    }
}

TEST(ZoomedPicture, AnyPartRendersAsTheSameCutOfTheWhole)
{
    const PictureBitmap bitmap = NumberedBitmap(7, 5);
    for (const QPoint origin : {QPoint(3, 2), QPoint(-9, -4), QPoint(0, 0)}) {
        const ZoomedScene scene{origin, 4, QSize(8, 4)};
        QImage whole;
        RenderZoomedArea(bitmap, scene, QRect(0, 0, 40, 30), whole);
        for (const QRect part : {QRect(5, 3, 11, 7), QRect(0, 29, 40, 1), QRect(31, 0, 9, 30)}) {
            QImage image;
            RenderZoomedArea(bitmap, scene, part, image);
            EXPECT_EQ(image, whole.copy(part)) << origin.x() << ' ' << part.x() << ',' << part.y();
        }
    }
}

} // namespace
} // namespace qw
