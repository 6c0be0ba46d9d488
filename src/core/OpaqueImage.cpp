#include "core/OpaqueImage.h"

namespace qw {

QImage OpaqueImage(const PictureBitmap& picture)
{
    QImage image;
    CopyOpaqueImage(picture, image);
    return image;
}

void CopyOpaqueImage(const PictureBitmap& picture, QImage& image)
{
    if (image.size() != QSize(picture.width(), picture.height()) || image.format() != QImage::Format_RGB32)
        image = QImage(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const PictureBitmap::Pixel* in = picture.row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The bitmap's blue, green, red bytes are an RGB32 pixel's, below its alpha.
        for (int x = 0; x < picture.width(); ++x)
            out[x] = in[x] | 0xFF000000u;
    }
}

} // namespace qw
