// How a PC picture is brought to the size of the Atari picture: where it
// lands and what its pixels become.
#include "convert/SourceFit.h"

#include <gtest/gtest.h>

#include <functional>

namespace qw::test {
namespace {

TEST(SourceFit, PlacementKeepsProportionsAndCentres)
{
    const struct {
        const char* name;
        QSize source;
        QSize picture;
        SourceFit fit;
        QSize scaled;
        QPoint offset;
        QRect covered;
    } cases[] = {
        {"crop takes the top left", {640, 476}, {320, 238}, SourceFit::Crop, {640, 476}, {0, 0}, {0, 0, 320, 238}},
        {"crop of a small source", {100, 50}, {320, 238}, SourceFit::Crop, {100, 50}, {0, 0}, {0, 0, 100, 50}},
        // Margins left and right; the left one starts a group of four PC pixels.
        {"fit a landscape", {640, 480}, {320, 192}, SourceFit::Fit, {256, 192}, {32, 0}, {32, 0, 256, 192}},
        {"fit a portrait", {300, 600}, {320, 200}, SourceFit::Fit, {100, 200}, {108, 0}, {108, 0, 100, 200}},
        {"fit a strip", {1000, 100}, {320, 192}, SourceFit::Fit, {320, 32}, {0, 80}, {0, 80, 320, 32}},
        {"fit enlarges", {160, 100}, {320, 200}, SourceFit::Fit, {320, 200}, {0, 0}, {0, 0, 320, 200}},
        // The overflow is cut off evenly at both ends.
        {"fill a landscape", {640, 480}, {320, 192}, SourceFit::Fill, {320, 240}, {0, -24}, {0, 0, 320, 192}},
        {"fill a portrait", {300, 600}, {320, 200}, SourceFit::Fill, {320, 640}, {0, -220}, {0, 0, 320, 200}},
        {"nothing to place", {0, 0}, {320, 192}, SourceFit::Fit, {0, 0}, {0, 0}, {}},
    };
    for (const auto& c : cases) {
        const FitPlacement placement = PlaceSource(c.source, c.picture, c.fit);
        EXPECT_EQ(placement.Scaled, c.scaled) << c.name;
        EXPECT_EQ(placement.Offset, c.offset) << c.name;
        EXPECT_EQ(placement.Covered, c.covered) << c.name;
    }
}

QImage Picture(int width, int height, const std::function<QRgb(int, int)>& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colour(x, y));
    return image;
}

TEST(SourceFit, ShrinkingAveragesOverEachNewPixel)
{
    // Black and white columns halved in both directions become grey, not
    // the colour of one of the pixels.
    const QImage stripes = Picture(8, 4, [](int x, int) { return x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0); });
    const FittedSource fitted = FitSource(stripes, SourceFit::Fit, {4, 2});
    ASSERT_EQ(fitted.Picture.size(), QSize(4, 2));
    for (int x = 0; x < 4; ++x)
        EXPECT_NEAR(qRed(fitted.Picture.pixel(x, 1)), 128, 1) << x;
}

TEST(SourceFit, FittedPicturesHaveTheWholeSizeAndCroppedOnesOnlyTheSource)
{
    const QImage white = Picture(2, 2, [](int, int) { return qRgb(255, 255, 255); });
    const FittedSource fitted = FitSource(white, SourceFit::Fit, {12, 2});
    ASSERT_EQ(fitted.Picture.size(), QSize(12, 2));
    EXPECT_EQ(fitted.Covered, QRect(4, 0, 2, 2));
    EXPECT_EQ(fitted.Picture.pixel(4, 1), qRgb(255, 255, 255));
    EXPECT_EQ(fitted.Picture.pixel(3, 1), qRgb(0, 0, 0)); // the margin

    // A source that needs no scaling is copied exactly, its middle shown.
    const QImage row = Picture(4, 1, [](int x, int) { return qRgb(10 * x, 0, 0); });
    const FittedSource filled = FitSource(row, SourceFit::Fill, {2, 1});
    EXPECT_EQ(filled.Picture.pixel(0, 0), qRgb(10, 0, 0));
    EXPECT_EQ(filled.Picture.pixel(1, 0), qRgb(20, 0, 0));

    const FittedSource cropped = FitSource(row, SourceFit::Crop, {3, 5});
    EXPECT_EQ(cropped.Picture.size(), QSize(3, 1));
    EXPECT_EQ(cropped.Covered, QRect(0, 0, 3, 1));
    EXPECT_TRUE(FitSource(QImage(), SourceFit::Fill, {3, 5}).Picture.isNull());
}

} // namespace
} // namespace qw::test
