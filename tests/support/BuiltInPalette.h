#pragma once

#include "palette/AtariPalette.h"

namespace qw::test {

// The Atari colours of the built-in palette, as a new session has them.
inline const AtariColors& BuiltIn()
{
    static const Palette palette;
    return palette.AtariPalette;
}

} // namespace qw::test
