#pragma once

#include "core/PictureBitmap.h"
#include "palette/AtariPalette.h"

#include <string>

namespace qw {

// Whether a file just written holds the picture exactly: read back with the
// palette in use, it shows every column in the same colour and with the same
// pixel value. A copy in a format that keeps fewer colours or other
// registers does not, and the document keeps its changes marked.
bool FileHoldsPicture(const std::string& fileName, const PictureBitmap& picture, const Palette& palette);

} // namespace qw
