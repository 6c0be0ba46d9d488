#pragma once

#include "core/PictureBitmap.h"
#include "core/PixelModel.h"

#include <cstdint>

namespace qw::test {

// Pixel value of a picture column (two bitmap pixels wide).
inline std::uint8_t ValueAt(const PictureBitmap& bitmap, int column, int row)
{
    return getPixel(bitmap, 2 * column, row);
}

} // namespace qw::test
