#pragma once

#include "core/ScreenMemory.h"

namespace qw {

class PictureBitmap;

// Which bits of the pixel values a layer of screen memory keeps.
enum class LayerField {
    TwoBitHigh, // (value shr 4) and 3, four columns per byte
    TwoBitLow,  // value and 3, four columns per byte
    NibbleHigh, // value shr 4, two-column pixels, two per byte
    NibbleLow,  // value and 15, two-column pixels, two per byte
};

// Encodes lines of a picture into a layer of screen memory.
// Two-bit layers sample bitmap columns 8x, 8x+2, 8x+4, 8x+6 of byte x;
// nibble layers sample 8x and 8x+4, moved right by columnOffset bitmap
// columns for layers shown one picture column to the right.
void EncodeLayer(const PictureBitmap& bitmap, ScreenBuffer& layer, int lines, LayerField field, int columnOffset = 0,
                 int bytesPerLine = BytesPerLine);

} // namespace qw
