#include "convert/ConversionSample.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace qw {
namespace {

// Matched colours that agree in their top bits of each channel make one
// match: so near each other, next to the distances between most slots,
// that the columns of a match nearly always take the same slot.
constexpr int KeptBits = 5;
constexpr int LevelsPerChannel = 1 << KeptBits;

int BinOf(Color c)
{
    constexpr int Shift = 8 - KeptBits;
    return ((RedOf(c) >> Shift) * LevelsPerChannel + (GreenOf(c) >> Shift)) * LevelsPerChannel + (BlueOf(c) >> Shift);
}

// The columns whose matches give a column's shown slot its nibbles; a
// column left of the picture gives 0.
struct NibbleSources {
    int high;
    int low;
};

NibbleSources SourcesOf(RemapTarget type, int column)
{
    switch (type) {
    case RemapTarget::Cin: return {column & ~1, column};
    case RemapTarget::Rip: return {column, column % 2 == 0 ? column - 1 : column};
    default: return {column, column};
    }
}

struct MatchSums {
    double red = 0, green = 0, blue = 0;
    int columns = 0;
};

struct UnitSums {
    double l = 0, a = 0, b = 0;
    int pixels = 0;
};

// The slot number the picture shows at a column, from the slot numbers the
// conversion matched in the row (one per picture column).
int ShownSlot(RemapTarget type, const std::vector<int>& matchedSlots, int column)
{
    const NibbleSources sources = SourcesOf(type, column);
    const int high = sources.high < 0 ? 0 : matchedSlots[sources.high] & 0xF0;
    const int low = sources.low < 0 ? 0 : matchedSlots[sources.low] & 0x0F;
    return high | low;
}

} // namespace

ConversionSample SampleConversion(RemapTarget type, const ColorPicture& adjusted, const QRect& covered)
{
    const ColorPicture working = WithMargin(adjusted, covered, MarginColor);
    const QRect picture(0, 0, std::min(working.width, RemapPictureWidth), std::min(working.height, RemapOutputHeight(type)));
    const QRect converted = covered.intersected(picture);
    const int width = converted.isEmpty() ? 0 : converted.right() + 1;
    const int firstColumn = (converted.left() + 1) / 2, endColumn = width / 2;
    // The columns the conversion matches; the others show the margin slot,
    // which is what matching the margin's black gives.
    const auto matchedColor = [&](int u, int y) {
        const bool inside = y >= converted.top() && y <= converted.bottom() && u >= firstColumn && u < endColumn;
        return inside ? MatchedColor(type, working, width, u, y) : MarginColor;
    };

    std::vector<int> matchOfBin(LevelsPerChannel * LevelsPerChannel * LevelsPerChannel, NoMatch);
    std::vector<MatchSums> matchSums;
    std::unordered_map<std::uint64_t, int> unitOfPair;
    std::vector<UnitSums> unitSums;
    std::vector<std::pair<int, int>> unitMatches;
    LabCache labOf;

    std::vector<int> rowMatches(RemapPictureWidth / 2, NoMatch);
    const auto matchAt = [&](int column) { return column < 0 ? NoMatch : rowMatches[column]; };
    const int columns = picture.width() / 2;
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
        for (int u = 0; u < columns; ++u) {
            const Color matched = matchedColor(u, y);
            int& match = matchOfBin[BinOf(matched)];
            if (match == NoMatch) {
                match = static_cast<int>(matchSums.size());
                matchSums.emplace_back();
            }
            MatchSums& sums = matchSums[match];
            sums.red += RedOf(matched);
            sums.green += GreenOf(matched);
            sums.blue += BlueOf(matched);
            ++sums.columns;
            rowMatches[u] = match;
        }
        for (int u = 0; u < columns; ++u) {
            const NibbleSources sources = SourcesOf(type, u);
            const int high = matchAt(sources.high), low = matchAt(sources.low);
            const std::uint64_t pair = static_cast<std::uint64_t>(high + 1) << 32 | static_cast<std::uint32_t>(low + 1);
            const auto [entry, added] = unitOfPair.try_emplace(pair, static_cast<int>(unitSums.size()));
            if (added) {
                unitSums.emplace_back();
                unitMatches.emplace_back(high, low);
            }
            UnitSums& sums = unitSums[entry->second];
            for (int x = 2 * u; x <= 2 * u + 1; ++x) {
                const LabColor painted = labOf(working.at(x, y));
                sums.l += painted.L;
                sums.a += painted.A;
                sums.b += painted.B;
                ++sums.pixels;
            }
        }
    }

    ConversionSample sample;
    for (const MatchSums& sums : matchSums) {
        const double n = sums.columns;
        sample.Matches.push_back({static_cast<int>(sums.red / n + 0.5), static_cast<int>(sums.green / n + 0.5),
                                  static_cast<int>(sums.blue / n + 0.5)});
    }
    for (std::size_t i = 0; i < unitSums.size(); ++i) {
        const double n = unitSums[i].pixels;
        sample.Units.push_back({unitMatches[i].first, unitMatches[i].second,
                                {static_cast<float>(unitSums[i].l / n), static_cast<float>(unitSums[i].a / n),
                                 static_cast<float>(unitSums[i].b / n)},
                                static_cast<float>(n)});
    }
    return sample;
}

ColorPicture ShownPicture(const RemapOutput& output)
{
    std::unordered_map<Color, int> lowestSlot;
    for (int n = static_cast<int>(output.Slots.size()) - 1; n >= 0; --n)
        lowestSlot[output.Slots[n]] = n;
    const ColorPicture& preview = output.Preview;
    ColorPicture shown(preview.width, preview.height);
    std::vector<int> matchedSlots(preview.width / 2);
    for (int y = 0; y < preview.height; ++y) {
        for (int u = 0; u < preview.width / 2; ++u) {
            const auto found = lowestSlot.find(preview.at(2 * u, y));
            matchedSlots[u] = found == lowestSlot.end() ? 0 : found->second;
        }
        for (int u = 0; u < preview.width / 2; ++u) {
            const Color c = output.Slots[ShownSlot(output.Target, matchedSlots, u)];
            shown.set(2 * u, y, c);
            shown.set(2 * u + 1, y, c);
        }
    }
    return shown;
}

} // namespace qw
