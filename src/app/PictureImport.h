#pragma once

#include "app/DocumentOpener.h"
#include "convert/IndexedPicture.h"
#include "convert/RemapConversion.h"

#include <QImage>

#include <string>

namespace qw {

// The roads a PC picture takes into the program, apart from their windows:
// opened, it is decoded for the remap; imported, its palette indices are
// taken as Atari data. Both end in a converted Atari file that opens as a
// document named after the chosen picture. The intermediate bitmaps and the
// converted file never touch the disk.

// Whether a file is a PC picture (BMP, GIF, PNG, JPEG) by its extension.
bool IsPcPictureName(const std::string& fileName);

// Any picture the toolkit decodes, for the remap; on failure Picture is null
// and Message says why.
struct PcPictureLoad {
    QImage Picture;
    std::string Message;
};
PcPictureLoad LoadPcPicture(const std::string& fileName);

// How the Import command reads a chosen file.
enum class ImportRoute { None, Bmp, Gif, Png };

// By the filter item chosen in the dialog (2 BMP, 3 GIF, 4 PNG), otherwise
// by the file's extension; None for anything else.
ImportRoute ImportRouteFor(int filterItem, const std::string& fileName);

// Converts an indexed picture in the program's index convention and opens
// the result as a document named by MakeImportName(chosenFile, ..., folder).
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
