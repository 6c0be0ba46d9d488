#pragma once

#include "cli/CliRemapOptions.h"
#include "convert/RemapConversion.h"
#include "document/DocumentOpener.h"

#include <optional>
#include <string>

namespace qw::cli {

// The type a PC picture is converted to for an output name, by its extension
// (any case); nullopt for an extension no target type has.
std::optional<RemapTarget> RemapTargetOfName(const std::string& fileName);

// The extensions of the target types, for messages: ".mic .inp ...".
std::string RemapTargetExtensionList();

// The remap dialog's choice after the user picked the type and the dithering
// and assigned the given cells. The cells the type keeps black cannot be
// assigned in the dialog, so a value given for them is ignored.
RemapChoice RemapChoiceFor(RemapTarget target, const RemapSettings& settings);

// Reads a PC picture, converts it as the remap dialog does with these
// settings when OK is pressed, and opens the result as the editor then does:
// a document named after the picture. A picture that cannot be decoded gives
// the status Unreadable.
PreparedDocument RemapPcPicture(AppState& state, NewImageState& newImage, const std::string& fileName,
                                RemapTarget target, const RemapSettings& settings);

} // namespace qw::cli
