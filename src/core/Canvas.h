#pragma once

#include "core/Color.h"
#include "core/LineRegisters.h"
#include "core/PictureKind.h"

namespace qw {

// The colour shown for first-layer colour value a and second-layer value b.
Color Interlace(LayerBlend blend, const AtariColors& palette, std::uint8_t a, std::uint8_t b);

// One document's picture as the drawing and rendering routines see it: its
// bitmap, its record, the palette in use and its kind. Each document hands
// out its own, for one change at a time; it is not kept, since the record
// lives in a table that may grow.
struct Canvas {
    PictureBitmap& Bitmap;
    DocumentRecord& Doc;
    const AtariColors& Palette;
    const PictureKind& Kind;

    // The colour shown for first-layer colour value a and second-layer value b.
    Color blend(std::uint8_t a, std::uint8_t b) const { return Interlace(Kind.Blend, Palette, a, b); }

    // The colour a pixel value shows with the document's registers (those of
    // the top line where they change from line to line).
    Color colorOf(std::uint8_t value) const { return blend(Doc.Colors1[value >> 4], Doc.Colors2[value & 15]); }

    // The colour a pixel value shows on a line, with that line's registers.
    Color colorOf(std::uint8_t value, int line) const
    {
        return blend(RegisterOnLine(Doc, value >> 4, line), Doc.Colors2[value & 15]);
    }
};

} // namespace qw
