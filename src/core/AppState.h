#pragma once

#include "core/ColorGrid.h"
#include "core/DocumentRecord.h"
#include "formats/ScreenMemory.h"
#include "palette/AtariPalette.h"

#include <vector>

namespace qw {

class PictureBitmap;

// The state the whole program shares: the document table, the active
// document and its bitmap, the screen memory, the colour grid and the palette.
// The editor owns one; the command-line tool and each test make their own.
struct AppState {
    std::vector<DocumentRecord> Documents = std::vector<DocumentRecord>(1); // always one spare entry at the end
    int ActiveDocument = -1;                // index of the active document, -1 with no document open
    PictureBitmap* CurrentBitmap = nullptr; // bitmap of the active document
    ScreenMemory Screen;
    ColorGrid Grid;
    Palette ThePalette;
    PaletteSettings Settings;

    bool hasActiveDocument() const { return ActiveDocument >= 0 && CurrentBitmap != nullptr; }
    DocumentRecord& active() { return Documents[ActiveDocument]; }
    const DocumentRecord& active() const { return Documents[ActiveDocument]; }
};

} // namespace qw
