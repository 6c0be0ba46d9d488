#pragma once

#include "core/Color.h"

namespace qw::test {

// A grey of a level from 0 (black) to 255 (white).
inline Color Grey(int level) { return MakeColor(level, level, level); }

} // namespace qw::test
