#pragma once

#include "convert/IndexedPicture.h"
#include "core/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qw {

// A picture in the index convention that the Import command reads back:
// 320 pixels by the picture's rows, two equal pixels per picture column, each
// the colour-grid cell of its column (the pixel value with its nibbles
// swapped; for HIP the cell whose colour is nearest to the colour shown), and
// a palette of the 256 cell colours, in which the entry of every value the
// picture holds is the colour it shows. Where a CIN picture's registers change
// from line to line, a value shows other colours on other lines: those
// columns take entries no cell of the picture names, each holding its colour
// (once all 256 entries are taken, the nearest one in use), so the export
// looks as the screen does but reads back as another kind.
IndexedPicture MakeIndexedExport(const Canvas& canvas);

// What the user is told before such an export when the picture shows more
// colours than an indexed file's 256 entries hold, or empty: "the picture
// shows N colours; an indexed file holds 256: the nearest were used".
std::string IndexedExportNote(const PictureBitmap& bitmap);

// The encodings of such a picture, built in memory. An 8-bit Windows bitmap,
// bottom-up, with a 256-entry colour table.
std::vector<std::uint8_t> EncodeIndexedBmp(const IndexedPicture& picture);

// An 8-bit palette PNG; empty if the picture cannot be encoded.
std::vector<std::uint8_t> EncodeIndexedPng(const IndexedPicture& picture);

// A GIF with a 256-entry global colour table; empty if the picture cannot be encoded.
std::vector<std::uint8_t> EncodeIndexedGif(const IndexedPicture& picture);

} // namespace qw
