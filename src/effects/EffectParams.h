#pragma once

#include "core/Color.h"

#include <array>
#include <cstdint>

namespace qw {

// What one run of an effect is given. P holds the parameter dialog's four
// values P1 to P4 (unused ones are ignored) and Seed the start of the random
// numbers of Color Noise, Spray, Plasma Cloud and Marble. The remaining fields
// describe the picture the generators paint on; ApplyEffect fills them from
// the picture, so only a caller that runs a routine on its own sets them.
struct EffectParams {
    std::array<int, 4> P{};
    std::uint32_t Seed = 0;

    bool GreyCloud = false;               // Plasma Cloud paints grey (HIP, GR9)
    Color GradientStart = 0;              // the colour the gradients start from
    const AtariColors* Palette = nullptr; // the palette Mandelbrot takes its colours from
};

} // namespace qw
