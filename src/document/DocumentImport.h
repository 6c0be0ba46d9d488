#pragma once

#include "convert/IndexedPicture.h"
#include "convert/PictureImport.h"
#include "convert/RemapConversion.h"
#include "document/DocumentOpener.h"

#include <string>

namespace qw {

// The roads a PC picture takes to become a document: both end in a converted
// Atari file that opens as a document named after the chosen picture. The
// intermediate bitmaps and the converted file never touch the disk.

// Converts an indexed picture in the program's index convention and opens
// the result as a document named by MakeImportName(chosenFile, ..., folder),
// in that folder: the file Save proposes to write.
PreparedDocument ImportIndexedBitmap(AppState& state, NewImageState& newImage, const IndexedPicture& picture,
                                      const std::string& chosenFile, const std::string& folder);

// The Import command's road for a chosen file. A file that is not 8 bits per
// pixel gives the status NotIndexed with OnlyEightBitsMessage.
PreparedDocument ImportIndexedFile(AppState& state, NewImageState& newImage, const std::string& fileName,
                                   ImportRoute route, const std::string& folder);

// The remap's hand-over: the result becomes an indexed bitmap, which is
// imported as if the user had chosen it.
PreparedDocument ImportRemapResult(AppState& state, NewImageState& newImage, const RemapOutput& output,
                                   const std::string& chosenFile, const std::string& folder);

} // namespace qw
