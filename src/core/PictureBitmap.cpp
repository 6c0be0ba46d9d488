#include "core/PictureBitmap.h"

#include <algorithm>

namespace qw {

void PictureBitmap::resize(int width, int height)
{
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
}

void PictureBitmap::fill(Pixel pixel)
{
    std::fill(pixels_.begin(), pixels_.end(), pixel);
}

} // namespace qw
