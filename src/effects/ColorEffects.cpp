#include "effects/ColorEffects.h"

#include <algorithm>
#include <array>

namespace qw {
namespace {

// Steps every channel that has not reached the end (0 or 255) by one
// towards it while the colour still matches a cell that looks like the one
// it started from. Comparing colours rather than cells matters where several
// cells show one colour: a HIP value is read back as the first of them while
// the match answers the last, and a step that stopped there would leave the
// picture as it was every time.
std::uint8_t StepTowards(CellMatcher& matcher, std::uint8_t value, int end)
{
    const Color start = matcher.colorOfCell(value);
    std::array<int, 3> channels = {RedOf(start), GreenOf(start), BlueOf(start)};
    auto current = [&channels] { return MakeColor(channels[0], channels[1], channels[2]); };
    auto looksLikeStart = [&] { return matcher.colorOfCell(matcher.MatchColor(current())) == start; };
    const auto atEnd = [end](int channel) { return channel == end; };
    const int step = end == 0 ? -1 : 1;
    while (looksLikeStart() && !std::all_of(channels.begin(), channels.end(), atEnd)) {
        for (int& channel : channels)
            if (channel != end)
                channel += step;
    }
    return matcher.MatchColor(current());
}

} // namespace

std::uint8_t Darken(CellMatcher& matcher, std::uint8_t value) { return StepTowards(matcher, value, 0); }

std::uint8_t Lighten(CellMatcher& matcher, std::uint8_t value) { return StepTowards(matcher, value, 255); }

void Negative(EffectImage& a)
{
    for (Color& pixel : a.pixels())
        pixel ^= 0xFFFFFF;
}

} // namespace qw
