#pragma once

#include "core/DocumentRecord.h"
#include "core/ScreenMemory.h"

#include <cstdint>
#include <vector>

namespace qw {

// The data file the viewer template reads: two regions of 256 screen lines
// each, laid out as the viewer shows them for the picture's type, then the
// nine palette bytes its registers are set from.
inline constexpr int ViewerRegionBytes = 256 * BytesPerLine; // 10240
inline constexpr int ViewerPaletteOffset = 2 * ViewerRegionBytes;
inline constexpr int ViewerPaletteBytes = 9;
inline constexpr int ViewerDataBytes = ViewerPaletteOffset + ViewerPaletteBytes; // 20489

// Builds the data file from screen memory that the picture's writer has just
// filled (EncodeScreenMemory). Lines at or beyond the picture's height are zero.
std::vector<std::uint8_t> BuildViewerData(const DocumentRecord& doc, const ScreenMemory& screen);

} // namespace qw
