#pragma once

#include "cli/CliRemapOptions.h"
#include "convert/RemapConversion.h"
#include "convert/TypeComparison.h"
#include "core/PictureBitmap.h"
#include "document/DocumentOpener.h"

#include <optional>
#include <string>

namespace qw::cli {

// The type a PC picture is converted to for an output name, by its extension
// (any case); nullopt for an extension no target type has.
std::optional<RemapTarget> RemapTargetOfName(const std::string& fileName);

// The extension of a target type's files: ".mic".
std::string RemapTargetExtension(RemapTarget target);

// The extensions of the target types, for messages: ".mic .inp ...".
std::string RemapTargetExtensionList();

// The fit and adjustments of the settings, as the dialog's controls hold them.
SourceAdjustments AdjustmentsOf(const RemapSettings& settings);

// The remap dialog's choice after the user picked the type and the dithering
// and assigned the given cells (colours before indices); the other cells
// are chosen automatically or keep the dialog's start, as the settings say.
// With --dither auto the dither item is the one whose conversion looks
// closest from a viewing distance.
// The cells the type keeps black cannot be assigned in the dialog, so a
// value given for them is ignored.
RemapChoice RemapChoiceFor(RemapTarget target, const RemapSettings& settings, const ColorList& list,
                           const AdjustedSource& source, const AtariColors& palette);

// Reads a PC picture, converts it as the remap dialog does with these
// settings when OK is pressed, and opens the result as the editor then does:
// a document named after the picture. The adjusted source the conversion
// read is kept in `source`. A picture that cannot be decoded gives the
// status Unreadable.
PreparedDocument RemapPcPicture(AppState& state, NewImageState& newImage, const std::string& fileName,
                                RemapTarget target, const RemapSettings& settings, AdjustedSource& source);

// How far the picture as the editor shows it is from the source the
// conversion read, over the part the source covers: pixel by pixel
// (MeanDeltaE) and from a viewing distance (ViewingDeltaE).
struct Differences {
    double PerPixel = 0;
    double Viewing = 0;
};
Differences ShownDifferences(const AdjustedSource& source, const PictureBitmap& shown);

// The line --report prints for a converted picture.
void PrintDifferences(const std::string& input, const Differences& differences);

} // namespace qw::cli
