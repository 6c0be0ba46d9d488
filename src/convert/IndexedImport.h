#pragma once

#include "convert/IndexedPicture.h"
#include "convert/TargetColors.h"
#include "formats/PictureKinds.h"

#include <span>
#include <string>

namespace qw {

// Turns an indexed PC picture into an Atari picture file. The picture is
// expected in the program's index convention: the palette index of a pixel
// is a cell of the colour grid (low nibble the first-layer index, high nibble
// the second-layer index; for HIP the cell stands for a HipPairs value), and
// the palette entry holds the colour that cell shows. The number of distinct
// palette colours tells which type the picture was made for.

enum class ImportConverter { Mic, Gr9, G10, Inp, Raw, Cin, Hip, Rip, Pzm };

// The converter for a palette. A palette of fewer than 256 entries counts as
// padded with black.
ImportConverter ChooseConverter(std::span<const Color> palette);

struct ConvertedPicture {
    std::string Extension; // ".mic" ...
    FileImage Bytes;       // the file, ready for the type's reader
};

// Converts with the converter the palette calls for. Bitmap pixels 8x, 8x+2,
// 8x+4 and 8x+6 of a row make byte x of a line; the picture is cut at 320
// pixels and at the type's number of lines, and what it does not reach stays
// zero. Palette entries the picture lacks read as black.
ConvertedPicture ConvertIndexedPicture(const IndexedPicture& picture, const AtariColors& palette);

// The same with the converter of a type the user chose, whatever the palette
// would call for: the Remap Colors dialog's result keeps the dialog's type.
ConvertedPicture ConvertIndexedPicture(const IndexedPicture& picture, ImportConverter converter,
                                       const AtariColors& palette);

// The converter that makes pictures of a remap target's type.
ImportConverter ConverterFor(RemapTarget target);

// The name a converted picture takes: the chosen file's name without its
// folder, with the type's extension. While folder holds a file of that name,
// the name without its extension, trimmed of spaces, followed by a counter
// 0, 1, 2 ... and the extension. Returns the name without the folder.
std::string MakeImportName(const std::string& chosenFile, const std::string& extension, const std::string& folder);

} // namespace qw
