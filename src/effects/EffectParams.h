#pragma once

#include "core/Color.h"
#include "effects/EffectParameter.h"

#include <array>
#include <cstdint>

namespace qw {

// What one run of an effect is given: the values of its parameters, each
// read by the parameter itself (params[MarbleScale]), and Seed, the start of
// the random numbers of Color Noise, Spray, Plasma Cloud and Marble. The
// remaining fields describe the picture the generators paint on; ApplyEffect
// fills them from the picture, so only a caller that runs a routine on its
// own sets them.
struct EffectParams {
    EffectParams() = default;
    // Every one of the parameters at its starting value.
    explicit EffectParams(const EffectParameterList& parameters);

    // A parameter of another effect reads as its starting value, as it would
    // for that effect had nobody changed it.
    int operator[](const EffectParameter& parameter) const;

    // Changing a parameter of another effect is a mistake of the caller's:
    // std::out_of_range.
    void set(const EffectParameter& parameter, int value);

    std::uint32_t Seed = 0;

    bool GreyCloud = false;               // Plasma Cloud paints grey (HIP, GR9)
    Color GradientStart = 0;              // the colour the gradients start from
    const AtariColors* Palette = nullptr; // the palette Mandelbrot takes its colours from

private:
    EffectParameterList parameters_;
    std::array<int, EffectParameterList::Capacity> values_{};
};

} // namespace qw
