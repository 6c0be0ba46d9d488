#pragma once

#include "convert/TargetColors.h"

#include <array>

namespace qw {

// The types as the remap dialog and its comparison name them, in the order
// of RemapTarget.
inline constexpr std::array<const char*, RemapTargetCount> RemapTypeNames = {
    "MIC (4 colors)",  "INP (9 colors)",  "G10 (9 colors)",   "RAW (16 colors)",
    "HIP (30 colors)", "CIN (64 colors)", "RIP (144 colors)", "PZM (256 colors)",
};

} // namespace qw
