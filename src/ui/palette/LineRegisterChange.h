#pragma once

#include "core/DocumentRecord.h"

#include <cstdint>

class QWidget;

namespace qw {

class UserPrompts;

// Whether register slot (as RegisterAt counts) may take one value on every
// line. Where the picture's lines show it with more than one value, the user
// is asked first, since the change loses those colours.
bool MaySetOnEveryLine(UserPrompts& prompts, QWidget* parent, const DocumentRecord& doc, std::uint8_t slot);

// A register change from the windows: the register takes the value on every
// line of the picture.
void SetRegisterEverywhere(DocumentRecord& doc, std::uint8_t slot, std::uint8_t value);

} // namespace qw
