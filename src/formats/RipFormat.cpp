// RIP pictures, stored or compressed.
#include "formats/FormatHelpers.h"
#include "formats/Formats.h"

namespace qw {

ReadResult LoadRIP(AppState&, int, ByteSource*) { return {}; }
FileImage SaveRIP(AppState&) { return {}; }

} // namespace qw
