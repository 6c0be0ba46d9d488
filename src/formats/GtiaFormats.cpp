// Interlaced formats with GTIA pixels: CIN, HIP, PLM and PZM.
#include "formats/FormatHelpers.h"
#include "formats/Formats.h"
#include "formats/ScreenEncoding.h"

namespace qw {

ReadResult LoadCIN(AppState&, int, ByteSource*) { return {}; }
ReadResult LoadHIP(AppState&, int, ByteSource*) { return {}; }
ReadResult LoadPLM(AppState&, int, ByteSource*) { return {}; }
ReadResult LoadPZM(AppState&, int, ByteSource*) { return {}; }
FileImage SaveCIN(AppState&) { return {}; }
FileImage SaveHIP(AppState&) { return {}; }
FileImage SavePLM(AppState&) { return {}; }
FileImage SavePZM(AppState&) { return {}; }

} // namespace qw
