#pragma once

#include "convert/RemapConversion.h"

#include <vector>

namespace qw {

// Every value the automatic choice may give a register of the type, in
// ascending order: the values a register may hold (even, or all 256 for G10)
// whose colour survives the editor's take-over of the conversion's result.
// The take-over reads the registers back from the blended colours of the
// hand-over palette, and in CIN a hue at luminance 0 blended with black is
// the same colour as black blended with that hue, which reads back as black:
// a register chosen so would show black in the editor. Where a palette lets
// no value survive, every value a register may hold.
std::vector<AtariValue> KeptRegisterValues(RemapTarget type, const AtariColors& palette);

} // namespace qw
