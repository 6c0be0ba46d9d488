// Interlaced formats with two-bit pixels: INP, QWF, RAW and MCP.
#include "formats/FormatHelpers.h"
#include "formats/Formats.h"
#include "formats/ScreenEncoding.h"

namespace qw {

ReadResult LoadINP(AppState&, int, ByteSource*) { return {}; }
ReadResult LoadQWF(AppState&, int, ByteSource*) { return {}; }
ReadResult LoadRAW(AppState&, int, ByteSource*) { return {}; }
ReadResult LoadMCP(AppState&, int, ByteSource*) { return {}; }
FileImage SaveINP(AppState&) { return {}; }
FileImage SaveQWF(AppState&) { return {}; }
FileImage SaveRAW(AppState&) { return {}; }
FileImage SaveMCP(AppState&) { return {}; }

} // namespace qw
