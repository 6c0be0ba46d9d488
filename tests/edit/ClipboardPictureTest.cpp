#include "support/TestPicture.h"

#include "edit/ClipboardPicture.h"

#include <QMimeData>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// A MIC picture with registers black, white, $24 and $86.
TestPicture Target()
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1 = {0x00, 0x0F, 0x24, 0x86};
    return picture;
}

PictureBitmap Copied()
{
    PictureBitmap copy(4, 2);
    const PictureBitmap::Pixel pixels[] = {0x10FFFFFF, 0x10FFFFFF, 0x20123456, 0x20123456,
                                           0x30654321, 0x30654321, 0x00000000, 0x00000000};
    std::copy(std::begin(pixels), std::end(pixels), copy.pixels().begin());
    return copy;
}

TEST(ClipboardPicture, OurOwnCopyPastesBackWithItsPixelValues)
{
    TestPicture target = Target();
    const PictureBitmap copy = Copied();
    const std::unique_ptr<QMimeData> data = ClipboardData(copy, target.doc());

    const std::optional<PictureBitmap> pasted = PictureToPaste(*data, target.canvas());
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->width(), 4);
    EXPECT_EQ(pasted->pixels(), copy.pixels());

    // Other programs get the colours, opaque.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    ASSERT_EQ(image.size(), QSize(4, 2));
    EXPECT_EQ(image.pixel(2, 0), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0x65, 0x43, 0x21));
}

// Between documents that show a value in other colours (another kind, other
// registers) a copy is matched by colour, so it looks the same where it lands.
TEST(ClipboardPicture, ACopyFromADocumentShowingOtherColoursIsMatchedByColour)
{
    TestPicture target = Target();
    PictureBitmap copy(2, 1); // one column of value 2, shown white in its own document
    copy.pixels() = {0x20FFFFFF, 0x20FFFFFF};
    DocumentRecord otherRegisters = target.doc();
    otherRegisters.Colors1 = {0x00, 0x24, 0x0F, 0x86};
    DocumentRecord otherKind = target.doc();
    otherKind.Type = PictureType::Gr9;
    const struct {
        const char* Name;
        const DocumentRecord& Source;
        std::uint8_t Expected;
    } cases[] = {
        {"the same kind and registers keep the value", target.doc(), 0x20},
        {"other registers: white is value 1 here", otherRegisters, 0x10},
        {"another kind", otherKind, 0x10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<PictureBitmap> pasted = PictureToPaste(*ClipboardData(copy, c.Source), target.canvas());
        ASSERT_TRUE(pasted);
        EXPECT_EQ(PictureBitmap::ValueOf(pasted->row(0)[0]), c.Expected);
    }
}

// A picture from another program: each picture column (two image pixels,
// the left one counting) takes the nearest colour a MIC picture can show,
// and an odd width is filled up to whole columns.
TEST(ClipboardPicture, AnotherProgramsImageIsMatchedColumnByColumn)
{
    TestPicture target = Target();
    const Canvas canvas = target.canvas();
    QImage image(3, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(250, 250, 250));
    image.setPixel(1, 0, qRgb(0, 0, 0)); // right half: ignored
    image.setPixel(2, 0, qRgb(5, 5, 5));
    image.setPixel(0, 1, qRgb(0, 0, 0));
    image.setPixel(1, 1, qRgb(0, 0, 0));
    image.setPixel(2, 1, qRgb(255, 255, 255));
    QMimeData data;
    data.setImageData(image);

    const std::optional<PictureBitmap> pasted = PictureToPaste(data, canvas);
    ASSERT_TRUE(pasted);
    ASSERT_EQ(pasted->width(), 4);
    const std::uint8_t expected[2][2] = {{0x10, 0x00}, {0x00, 0x10}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t value = expected[y][x / 2];
            EXPECT_EQ(pasted->row(y)[x], PictureBitmap::MakePixel(canvas.colorOf(value), value)) << x << ", " << y;
        }
}

TEST(ClipboardPicture, DamagedOwnDataFallsBackToTheImageAndNoPictureGivesNothing)
{
    TestPicture target = Target();
    const Canvas canvas = target.canvas();
    std::unique_ptr<QMimeData> data = ClipboardData(Copied(), target.doc());
    QByteArray damaged = data->data(PictureMimeType);
    damaged.chop(1);
    data->setData(PictureMimeType, damaged);
    const std::optional<PictureBitmap> pasted = PictureToPaste(*data, canvas);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(PictureBitmap::ValueOf(pasted->row(0)[0]), 0x10) << "white, matched from the image";

    QMimeData onlyDamaged;
    onlyDamaged.setData(PictureMimeType, damaged);
    EXPECT_FALSE(PictureToPaste(onlyDamaged, canvas));
    QMimeData text;
    text.setText("not a picture");
    EXPECT_FALSE(PictureToPaste(text, canvas));
}

} // namespace
} // namespace qw::test
