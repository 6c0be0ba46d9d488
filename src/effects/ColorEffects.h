#pragma once

#include "core/CellMatcher.h"
#include "effects/EffectImage.h"

#include <cstdint>

namespace qw {

// Darkness and Lighting work on pixel values (cells for HIP): the value's
// colour moves one step at a time along the line towards black or white
// until it matches a value of another colour, which is the answer. A value
// whose colour reaches black or white first answers the match of that end.
std::uint8_t Darken(CellMatcher& matcher, std::uint8_t value);
std::uint8_t Lighten(CellMatcher& matcher, std::uint8_t value);

// Every red, green and blue value v becomes 255 - v.
void Negative(EffectImage& a);

} // namespace qw
