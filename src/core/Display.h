#pragma once

#include "core/Color.h"
#include "core/DocumentRecord.h"
#include "core/PictureBitmap.h"

#include <optional>
#include <string>

namespace qw {

// How a picture is shown. Only the colours on the screen differ: the
// picture's pixel values, its colour grid and what is saved or exported are
// the same under each.
enum class Display {
    Blend,   // each column's two layers mixed half and half, as the picture keeps its colours
    Machine, // each of the two frames as the Atari draws it, then the two averaged
    Pal,     // those frames through a PAL television's colour blending of adjacent lines, then averaged
};

// The name the command line and the settings file use: "blend", "machine", "pal".
const char* DisplayName(Display display);
std::optional<Display> DisplayNamed(const std::string& name);

// The picture as a display shows it, drawn from the bitmap's pixel values
// with the record's registers (line by line where they change) and the
// palette; the pixel values are kept. Blend gives the bitmap as it is.
PictureBitmap ShownPicture(const PictureBitmap& bitmap, const DocumentRecord& doc, const AtariColors& palette,
                           Display display);

} // namespace qw
