#pragma once

#include "core/PictureType.h"

#include <string>

namespace qw {

// The viewer's assembler source for a picture type, reading its data from
// dataFile (the assembler resolves a relative name from the source's folder). Built from the template compiled into the program:
// its type line becomes "ftype<TAB>= ftypes.MIC" (the type's name), and
// every line that reads the data file names dataFile instead of the
// template's placeholder.
std::string ViewerSource(PictureType type, const std::string& dataFile);

} // namespace qw
