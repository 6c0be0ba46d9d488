#pragma once

#include "core/PictureBitmap.h"

#include <QImage>

namespace qw {

// The picture as the screen shows it, for painting and for other programs.
// The toolkit would read the bitmap's fourth byte, the pixel value, as alpha.
QImage OpaqueImage(const PictureBitmap& picture);

// The same into an image kept between calls (the Preview's), made anew only
// when the picture's size differs from it.
void CopyOpaqueImage(const PictureBitmap& picture, QImage& image);

} // namespace qw
