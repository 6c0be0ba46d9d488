#pragma once

#include "core/PictureType.h"

#include <cstdint>
#include <span>
#include <string>

namespace qw {

// The viewer's assembler source for a picture type of a number of lines,
// reading its data from dataFile (the assembler resolves a relative name from
// the source's folder). Built from the template compiled into the program:
// its type line becomes "ftype<TAB>= ftypes.MIC" (the type's name), its lines
// line states the lines (which the display of MIC, GR9, G10 and G11 follows), every
// line that reads the data file names dataFile instead of the template's
// placeholder, and the data's length and Adler-32 checksum are stated, so
// that the source refuses to assemble with any other data.
std::string ViewerSource(PictureType type, int lines, const std::string& dataFile, std::span<const std::uint8_t> data);

} // namespace qw
