#include "convert/PictureDamage.h"

#include "support/TestPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

QImage Gradient(QImage::Format format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, 255 - x * 4));
    return image.convertToFormat(format);
}

Bytes Encoded(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return Bytes(data.begin(), data.end());
}

// A 2 x 1 GIF: a global table of two colours, the codes clear, 0, 1, end
// (three bits each, least significant first), and the trailer.
Bytes SmallGif()
{
    return {'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, // screen with a 2-entry table
            0, 0, 0, 255, 255, 255,                              // the table
            0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0,                     // image descriptor
            2, 2, 0x44, 0x0A, 0,                                 // code size, one sub-block, terminator
            0x3B};
}

Bytes Cut(const Bytes& whole, std::size_t size) { return Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)); }
Bytes Half(const Bytes& whole) { return Cut(whole, whole.size() / 2); }

// The first frame whole, then a second one that breaks off in its header
// where the trailer would be.
Bytes WithCutSecondFrame(Bytes gif)
{
    gif.back() = 0x2C;
    gif.insert(gif.end(), {0, 0, 0});
    return gif;
}

TEST(PictureDamage, FilesThatEndBeforeTheirPictureAreCutShort)
{
    const Bytes bmp24 = Encoded(Gradient(QImage::Format_RGB888), "BMP");
    const Bytes bmp8 = Encoded(Gradient(QImage::Format_Indexed8), "BMP");
    const Bytes jpeg = Encoded(Gradient(QImage::Format_RGB32), "JPEG");
    const Bytes progressive = Encoded(Gradient(QImage::Format_RGB32), "JPEG", true);
    const Bytes gif = SmallGif();
    const Bytes png = Encoded(Gradient(QImage::Format_RGB32), "PNG");
    const struct {
        const char* Name;
        Bytes File;
        bool Expected;
    } cases[] = {
        {"whole 24-bit BMP", bmp24, false},
        {"24-bit BMP cut in half", Half(bmp24), true},
        {"24-bit BMP one byte short", Cut(bmp24, bmp24.size() - 1), true},
        {"BMP cut inside its header", Cut(bmp24, 20), true},
        {"whole 8-bit BMP", bmp8, false},
        {"8-bit BMP cut in half", Half(bmp8), true},
        {"whole JPEG", jpeg, false},
        {"JPEG cut in half", Half(jpeg), true},
        {"JPEG without its end marker", Cut(jpeg, jpeg.size() - 2), true},
        {"whole progressive JPEG", progressive, false},
        {"progressive JPEG cut in half", Half(progressive), true},
        {"whole GIF", gif, false},
        {"GIF without its trailer: the picture is whole", Cut(gif, gif.size() - 1), false},
        {"GIF cut inside the image data", Cut(gif, gif.size() - 3), true},
        {"GIF cut inside its colour table", Cut(gif, 16), true},
        {"GIF cut inside its second frame: the first picture is whole", WithCutSecondFrame(gif), false},
        {"PNG is left to its decoder", Half(png), false},
        {"empty file", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCutShort(c.File), c.Expected) << c.Name;
}

} // namespace
} // namespace qw::test
