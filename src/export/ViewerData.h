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

// A CIN picture whose registers change from line to line adds COLOR0, COLOR1
// and COLOR2 of each of its lines after the palette, one table after the
// other; the viewer sets them line by line.
inline constexpr int ViewerLineTableLines = 192;
inline constexpr int ViewerLineTablesOffset = ViewerDataBytes;
inline constexpr int ViewerLineTablesBytes = 3 * ViewerLineTableLines;

// Builds the data file from screen memory that the picture's writer has just
// filled (EncodeScreenMemory). Lines at or beyond the picture's height are zero.
std::vector<std::uint8_t> BuildViewerData(const DocumentRecord& doc, const ScreenMemory& screen);

} // namespace qw
