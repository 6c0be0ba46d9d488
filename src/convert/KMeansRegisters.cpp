#include "convert/KMeansRegisters.h"

#include "convert/KeptRegisterValues.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace qw {
namespace {

constexpr int MaxRounds = 50;

float SquaredDistance(const LabColor& a, const LabColor& b)
{
    const float dl = a.L - b.L, da = a.A - b.A, db = a.B - b.B;
    return dl * dl + da * da + db * db;
}

// Centres at the middle quantiles of lightness: spread over the source's
// range from dark to light, wherever its weight lies.
std::vector<LabColor> LightnessQuantiles(const std::vector<SampleUnit>& sample, int count)
{
    std::vector<std::size_t> order(sample.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&sample](std::size_t a, std::size_t b) { return sample[a].Target.L < sample[b].Target.L; });
    double total = 0;
    for (const SampleUnit& unit : sample)
        total += unit.Weight;

    std::vector<LabColor> centres;
    double passed = 0;
    std::size_t next = 0;
    for (int k = 0; k < count; ++k) {
        const double wanted = total * (k + 0.5) / count;
        while (next + 1 < order.size() && passed + sample[order[next]].Weight < wanted)
            passed += sample[order[next++]].Weight;
        centres.push_back(sample[order[next]].Target);
    }
    return centres;
}

// Lloyd's rounds until no unit changes its group; a group that loses every
// unit keeps its centre.
void Cluster(const std::vector<SampleUnit>& sample, std::vector<LabColor>& centres)
{
    std::vector<std::size_t> group(sample.size(), centres.size());
    for (int round = 0; round < MaxRounds; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < sample.size(); ++i) {
            std::size_t nearest = 0;
            float nearestDistance = SquaredDistance(sample[i].Target, centres[0]);
            for (std::size_t k = 1; k < centres.size(); ++k)
                if (const float d = SquaredDistance(sample[i].Target, centres[k]); d < nearestDistance) {
                    nearest = k;
                    nearestDistance = d;
                }
            moved = moved || group[i] != nearest;
            group[i] = nearest;
        }
        if (!moved)
            break;
        std::vector<double> l(centres.size()), a(centres.size()), b(centres.size()), weight(centres.size());
        for (std::size_t i = 0; i < sample.size(); ++i) {
            const double w = sample[i].Weight;
            l[group[i]] += w * sample[i].Target.L;
            a[group[i]] += w * sample[i].Target.A;
            b[group[i]] += w * sample[i].Target.B;
            weight[group[i]] += w;
        }
        for (std::size_t k = 0; k < centres.size(); ++k)
            if (weight[k] > 0)
                centres[k] = {static_cast<float>(l[k] / weight[k]), static_cast<float>(a[k] / weight[k]),
                              static_cast<float>(b[k] / weight[k])};
    }
}

AtariValue NearestAllowed(const LabColor& centre, const std::vector<AtariValue>& allowed, const AtariColors& palette)
{
    AtariValue best = allowed.front();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const AtariValue value : allowed) {
        const float distance = SquaredDistance(centre, LabOf(palette[value]));
        if (distance < bestDistance) {
            best = value;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

RegisterValues KMeansRegisters(RemapTarget type, const ConversionSample& sample, const AtariColors& palette)
{
    RegisterValues registers;
    const std::vector<RegisterCell> cells = ChoosableRegisters(type);
    if (cells.empty() || sample.Units.empty())
        return registers;
    std::vector<LabColor> centres = LightnessQuantiles(sample.Units, static_cast<int>(cells.size()));
    Cluster(sample.Units, centres);
    std::stable_sort(centres.begin(), centres.end(), [](const LabColor& a, const LabColor& b) { return a.L < b.L; });
    const std::vector<AtariValue> allowed = KeptRegisterValues(type, palette);
    for (std::size_t k = 0; k < cells.size(); ++k)
        RegisterAt(registers, cells[k]) = NearestAllowed(centres[k], allowed, palette);
    return registers;
}

} // namespace qw
