#pragma once

#include "cli/CliRemapOptions.h"
#include "convert/RemapConversion.h"
#include "core/PictureBitmap.h"
#include "document/DocumentOpener.h"

#include <optional>
#include <string>

namespace qw::cli {

// The type a PC picture is converted to for an output name, by its extension
// (any case); nullopt for an extension no target type has.
std::optional<RemapTarget> RemapTargetOfName(const std::string& fileName);

// The extensions of the target types, for messages: ".mic .inp ...".
std::string RemapTargetExtensionList();

// The adjusted source as the conversion reads it: fitted, with the part it
// covers.
struct RemappedSource {
    ColorPicture Adjusted;
    QRect Covered;
};

// The remap dialog's choice after the user picked the type and the dithering
// and assigned the given cells (colours before indices); the other cells
// are chosen automatically or keep the dialog's start, as the settings say.
// The cells the type keeps black cannot be assigned in the dialog, so a
// value given for them is ignored.
RemapChoice RemapChoiceFor(RemapTarget target, const RemapSettings& settings, const ColorList& list,
                           const RemappedSource& source, const AtariColors& palette);

// Reads a PC picture, converts it as the remap dialog does with these
// settings when OK is pressed, and opens the result as the editor then does:
// a document named after the picture. The adjusted source the conversion
// read is kept in `source`. A picture that cannot be decoded gives the
// status Unreadable.
PreparedDocument RemapPcPicture(AppState& state, NewImageState& newImage, const std::string& fileName,
                                RemapTarget target, const RemapSettings& settings, RemappedSource& source);

// The mean colour difference of the picture as the editor shows it from the
// source the conversion read, over the part the source covers.
double ShownDifference(const RemappedSource& source, const PictureBitmap& shown);

// The line --report prints for a converted picture.
void PrintDifference(const std::string& input, double difference);

} // namespace qw::cli
