#pragma once

#include "core/Canvas.h"
#include "core/ColorGrid.h"
#include "core/DocumentRecord.h"
#include "core/ScreenMemory.h"
#include "formats/PictureKinds.h"
#include "palette/AtariPalette.h"

#include <vector>

namespace qw {

// The state the whole program shares: the document table, the active
// document, the screen memory, the colour grid and the palette. The editor
// owns one; the command-line tool and each test make their own. The bitmaps
// belong to whoever holds each document (its window, or an opened picture).
struct AppState {
    std::vector<DocumentRecord> Documents = std::vector<DocumentRecord>(1); // always one spare entry at the end
    int ActiveDocument = -1; // index of the active document, -1 with no document open
    ScreenMemory Screen;
    ColorGrid Grid;
    Palette ThePalette;
    PaletteSettings Settings;

    bool hasActiveDocument() const { return ActiveDocument >= 0; }
    DocumentRecord& active() { return Documents[ActiveDocument]; }
    const DocumentRecord& active() const { return Documents[ActiveDocument]; }

    // A document's canvas over the bitmap its holder keeps.
    Canvas canvas(int index, PictureBitmap& bitmap)
    {
        DocumentRecord& doc = Documents[index];
        return {bitmap, doc, ThePalette.AtariPalette, KindOf(doc.Type)};
    }
};

} // namespace qw
