#include "core/Canvas.h"

namespace qw {

Color Interlace(LayerBlend blend, const AtariColors& palette, std::uint8_t a, std::uint8_t b)
{
    const Color first = palette[a];
    const Color second = palette[b];
    switch (blend) {
    case LayerBlend::First: return first;
    case LayerBlend::Second: return second;
    case LayerBlend::HueAndLuminance: return palette[(a & 0xF0) + (b & 0x0F)];
    case LayerBlend::Average: break;
    }
    return MakeColor((RedOf(first) + RedOf(second)) >> 1, (GreenOf(first) + GreenOf(second)) >> 1,
                     (BlueOf(first) + BlueOf(second)) >> 1);
}

} // namespace qw
