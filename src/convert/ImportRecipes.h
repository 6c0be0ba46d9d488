#pragma once

#include "convert/IndexedImport.h"
#include "core/DocumentRecord.h"
#include "core/PictureType.h"

#include <span>

namespace qw {

// How each converter of the indexed-picture import turns palette indices into
// screen bytes and palette entries into colour registers.

// The palette indices at bitmap pixels 8x, 8x+2, 8x+4 and 8x+6 of a row,
// which make screen byte x.
struct ImportSamples {
    int i0, i2, i4, i6;
};

// The bytes of both layers, before they are taken modulo 256.
struct ImportBytes {
    int First = 0;
    int Second = 0;
};

// The colours of the palette entries; entries the picture lacks read as black.
class PaletteEntries {
public:
    explicit PaletteEntries(std::span<const Color> entries) : entries_(entries) {}
    Color operator[](int entry) const
    {
        return entry >= 0 && static_cast<std::size_t>(entry) < entries_.size() ? entries_[entry] : MakeColor(0, 0, 0);
    }

private:
    std::span<const Color> entries_;
};

struct ImportRecipe {
    PictureType Type;
    ImportBytes (*Encode)(const ImportSamples& samples);
    // Sets the registers the file stores, over the type's defaults.
    void (*SetRegisters)(const PaletteEntries& entries, const AtariColors& palette, DocumentRecord& doc);
    // Adjusts the writer's file where the import's file differs from it;
    // rows is how many lines the picture reached. May be null.
    void (*Finish)(FileImage& file, int rows, const DocumentRecord& doc);
};

const ImportRecipe& RecipeFor(ImportConverter converter);

} // namespace qw
