#include "convert/ColorAdjust.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace qw {
namespace {

struct LevelCase {
    const char* name;
    int brightness;
    int contrast;
    int level;
    int expected;
};

// Contrast alone (brightness neutral) and brightness alone (contrast neutral).
const LevelCase kLevelCases[] = {
    {"contrast +100 acts as +99", 256, 100, 167, 0},
    {"contrast +100 acts as +99", 256, 100, 168, 43},
    {"contrast +100 acts as +99", 256, 100, 169, 106},
    {"contrast +100 acts as +99", 256, 100, 170, 170},
    {"contrast +100 acts as +99", 256, 100, 171, 234},
    {"contrast +100 acts as +99", 256, 100, 172, 255},
    {"contrast +100 acts as +99", 256, 100, 173, 255},
    {"contrast +50", 256, 50, 0, 0},
    {"contrast +50", 256, 50, 100, 71},
    {"contrast +50", 256, 50, 255, 255},
    {"contrast -50", 256, -50, 0, 50},
    {"contrast -50", 256, -50, 100, 121},
    {"contrast -50", 256, -50, 255, 230},
    {"brightness -255", 1, 0, 0, 0},
    {"brightness -255", 1, 0, 1, 1},
    {"brightness -255", 1, 0, 128, 1},
    {"brightness -255", 1, 0, 255, 1},
    {"brightness +255", 511, 0, 0, 0},
    {"brightness +255", 511, 0, 1, 1},
    {"brightness +255", 511, 0, 2, 2},
    {"brightness +255", 511, 0, 3, 4},
    {"brightness +255", 511, 0, 4, 6},
    {"brightness +255", 511, 0, 128, 254},
    {"brightness +255", 511, 0, 129, 255},
    {"brightness +255", 511, 0, 255, 255},
};

TEST(ColorAdjustTest, LevelTablesGiveKnownLevels)
{
    for (const LevelCase& c : kLevelCases) {
        const LevelTable levels = BrightnessTable(c.brightness, ContrastTable(c.contrast));
        EXPECT_EQ(levels[c.level], c.expected) << c.name << " at level " << c.level;
    }
}

TEST(ColorAdjustTest, NeutralTablesAreIdentity)
{
    const LevelTable levels = BrightnessTable(NeutralBrightness, ContrastTable(NeutralContrast));
    const SaturationWeights weights = SaturationWeightTable(NeutralSaturation);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(levels[i], i);
        EXPECT_EQ(weights[i], i + 1);
    }
}

TEST(ColorAdjustTest, ContrastMinus100FlattensEveryLevelTo170)
{
    const LevelTable contrast = ContrastTable(-100);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(contrast[i], 170) << "level " << i;
}

QImage OnePixel(QColor color)
{
    QImage image(1, 1, QImage::Format_RGB888);
    image.setPixelColor(0, 0, color);
    return image;
}

struct PixelCase {
    const char* name;
    int brightness;
    int contrast;
    int saturation;
    QColor in;
    QColor expected;
};

const PixelCase kPixelCases[] = {
    {"saturation -255", 256, 0, 1, QColor(255, 0, 0), QColor(86, 85, 85)},
    {"saturation +255", 256, 0, 511, QColor(200, 100, 50), QColor(255, 84, 0)},
    {"brightness +128", 384, 0, 256, QColor(200, 100, 50), QColor(255, 149, 74)},
    {"contrast -100", 256, -100, 256, QColor(3, 99, 250), QColor(170, 170, 170)},
};

TEST(ColorAdjustTest, ApplyBCSAdjustsPixels)
{
    for (const PixelCase& c : kPixelCases) {
        const QImage result = ApplyBCS(OnePixel(c.in), c.brightness, c.contrast, c.saturation);
        EXPECT_EQ(result.pixelColor(0, 0), c.expected) << c.name;
    }
}

// An odd width pads every row, and a 32-bit source must come back as 24-bit.
QImage Gradient()
{
    QImage image(7, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 37, y * 101, (x * y * 29) % 256));
    return image;
}

TEST(ColorAdjustTest, NeutralSettingReturnsPictureUnchanged)
{
    const QImage source = Gradient();
    const QImage result = ApplyBCS(source, NeutralBrightness, NeutralContrast, NeutralSaturation);
    ASSERT_EQ(result.format(), QImage::Format_RGB888);
    EXPECT_EQ(result, source.convertToFormat(QImage::Format_RGB888));
}

TEST(ColorAdjustTest, SourceStaysUnadjusted)
{
    const QImage source = Gradient().convertToFormat(QImage::Format_RGB888);
    const QImage original = source.copy();
    const QImage result = ApplyBCS(source, 384, 50, 511);
    EXPECT_EQ(source, original);
    EXPECT_NE(result, original);
    EXPECT_EQ(result.size(), original.size());
}

TEST(ColorAdjustTest, NullPictureGivesNullPicture)
{
    EXPECT_TRUE(ApplyBCS(QImage(), 384, 50, 511).isNull());
}

} // namespace
} // namespace qw
