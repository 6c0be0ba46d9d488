#include "convert/RegisterSearch.h"

#include "convert/ColorDifference.h"
#include "convert/ConversionSample.h"
#include "convert/KMeansRegisters.h"
#include "convert/KeptRegisterValues.h"
#include "convert/ViewingDifference.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qw {
namespace {

// Rounds over all free registers; a search settles in three or four.
constexpr int MaxRounds = 8;
constexpr int NoSlot = -1;
// 6! orders of RAW's six registers take a few milliseconds to try.
constexpr std::size_t MaxOrderedRegisters = 6;

// Distinct slot colours, each under the lowest slot that has it (the number
// the hand-over bitmap records), one array per channel.
struct SlotColors {
    std::vector<int> red, green, blue, slot;

    void add(Color c, int n)
    {
        for (std::size_t i = 0; i < slot.size(); ++i)
            if (red[i] == RedOf(c) && green[i] == GreenOf(c) && blue[i] == BlueOf(c))
                return;
        red.push_back(RedOf(c));
        green.push_back(GreenOf(c));
        blue.push_back(BlueOf(c));
        slot.push_back(n);
    }
};

SlotColors ColorsOf(const TargetSlots& colors, const std::vector<int>& which)
{
    SlotColors distinct;
    for (const int n : which)
        distinct.add(colors[n], n);
    return distinct;
}

// The sample's matches as the trials read them. The channels are held as
// floats, in which the squared distances are exact and the distance loop
// runs several matches at a time.
struct Matches {
    std::vector<float> red, green, blue;
    std::vector<std::vector<int>> units; // the units whose shown slot each match takes part in
};

Matches MatchesOf(const ConversionSample& sample)
{
    Matches matches;
    for (const SampleMatch& m : sample.Matches) {
        matches.red.push_back(static_cast<float>(m.Red));
        matches.green.push_back(static_cast<float>(m.Green));
        matches.blue.push_back(static_cast<float>(m.Blue));
    }
    matches.units.resize(sample.Matches.size());
    for (std::size_t u = 0; u < sample.Units.size(); ++u) {
        const SampleUnit& unit = sample.Units[u];
        if (unit.HighMatch != NoMatch)
            matches.units[unit.HighMatch].push_back(static_cast<int>(u));
        if (unit.LowMatch != NoMatch && unit.LowMatch != unit.HighMatch)
            matches.units[unit.LowMatch].push_back(static_cast<int>(u));
    }
    return matches;
}

// For every match, the nearest of some colours closer than `distance`
// (squared RGB distance, the conversion's): the distance and the colour's
// slot replace what was there. A colour as near as the one found keeps it.
void MatchAgainst(const Matches& matches, const SlotColors& colors, std::vector<float>& distance,
                  std::vector<int>& slot)
{
    // Unaliased pointers and a select by bit mask rather than by condition,
    // so that the loop runs several matches at a time.
    const std::size_t count = distance.size();
    const float* __restrict red = matches.red.data();
    const float* __restrict green = matches.green.data();
    const float* __restrict blue = matches.blue.data();
    float* __restrict best = distance.data();
    int* __restrict bestSlot = slot.data();
    for (std::size_t c = 0; c < colors.slot.size(); ++c) {
        const float r = colors.red[c], g = colors.green[c], b = colors.blue[c];
        const int n = colors.slot[c];
        for (std::size_t i = 0; i < count; ++i) {
            const float dr = red[i] - r, dg = green[i] - g, db = blue[i] - b;
            const float d = dr * dr + dg * dg + db * db;
            const int nearer = -static_cast<int>(d < best[i]); // all bits set where nearer
            bestSlot[i] = (n & nearer) | (bestSlot[i] & ~nearer);
            best[i] = std::min(d, best[i]);
        }
    }
}

int Shown(const SampleUnit& unit, const std::vector<int>& slotOfMatch)
{
    const int high = unit.HighMatch == NoMatch ? 0 : slotOfMatch[unit.HighMatch] & 0xF0;
    const int low = unit.LowMatch == NoMatch ? 0 : slotOfMatch[unit.LowMatch] & 0x0F;
    return high | low;
}

// The weighted difference of the sample with all registers as they are.
double SampleScore(RemapTarget type, const ConversionSample& sample, const Matches& matches,
                   const RegisterValues& registers, const AtariColors& palette, LabCache& lab)
{
    const TargetSlots colors = TargetColors(type, registers, palette);
    std::vector<int> every(colors.size());
    for (std::size_t n = 0; n < every.size(); ++n)
        every[n] = static_cast<int>(n);
    std::vector<float> distance(matches.red.size(), std::numeric_limits<float>::infinity());
    std::vector<int> slot(matches.red.size(), NoSlot);
    MatchAgainst(matches, ColorsOf(colors, every), distance, slot);
    double score = 0;
    for (const SampleUnit& unit : sample.Units)
        score += unit.Weight * DeltaE(unit.Target, lab(colors[Shown(unit, slot)]));
    return score;
}

// Coordinate descent over the free registers on the sample.
class Descent {
public:
    Descent(RemapTarget type, const ConversionSample& sample, const AtariColors& palette)
        : type_(type), sample_(sample), palette_(palette), matches_(MatchesOf(sample)),
          allowed_(KeptRegisterValues(type, palette))
    {
    }

    // Where the registers play different parts (INP, RAW), the order in
    // which the clustering's colours go to them matters: the best order of
    // a few registers is found by trying them all.
    RegisterValues bestOrder(const std::vector<RegisterCell>& free, const RegisterValues& registers)
    {
        if (free.size() > MaxOrderedRegisters)
            return registers;
        std::vector<AtariValue> values;
        for (const RegisterCell cell : free)
            values.push_back(RegisterAt(registers, cell));
        std::sort(values.begin(), values.end());
        double bestScore = std::numeric_limits<double>::infinity();
        RegisterValues best = registers;
        do {
            RegisterValues trial = registers;
            for (std::size_t i = 0; i < free.size(); ++i)
                RegisterAt(trial, free[i]) = values[i];
            if (const double score = SampleScore(type_, sample_, matches_, trial, palette_, lab_); score < bestScore) {
                bestScore = score;
                best = trial;
            }
        } while (std::next_permutation(values.begin(), values.end()));
        return best;
    }

    // Runs rounds until no register changes.
    void run(const std::vector<RegisterCell>& free, RegisterValues& registers)
    {
        for (int round = 0; round < MaxRounds; ++round) {
            bool changed = false;
            for (const RegisterCell cell : free)
                changed = improve(cell, registers) || changed;
            if (!changed)
                break;
        }
    }

private:
    // Gives one register the allowed value with which the sample comes
    // closest; the value it has wins a tie. Returns whether it changed.
    bool improve(RegisterCell cell, RegisterValues& registers)
    {
        std::vector<TargetSlots> trials(allowed_.size());
        for (std::size_t v = 0; v < allowed_.size(); ++v) {
            RegisterValues trial = registers;
            RegisterAt(trial, cell) = allowed_[v];
            trials[v] = TargetColors(type_, trial, palette_);
        }
        // The slots whose colour follows the register; the others stay.
        std::vector<int> staying, changing;
        for (int n = 0; n < static_cast<int>(TargetSlots().size()); ++n) {
            const bool follows = std::any_of(trials.begin(), trials.end(),
                                             [&](const TargetSlots& t) { return t[n] != trials.front()[n]; });
            (follows ? changing : staying).push_back(n);
        }

        // With the staying slots alone: each match's slot, each unit's difference.
        std::vector<float> stayDistance(matches_.red.size(), std::numeric_limits<float>::infinity());
        std::vector<int> staySlot(matches_.red.size(), NoSlot);
        MatchAgainst(matches_, ColorsOf(trials.front(), staying), stayDistance, staySlot);
        // CIELAB of every slot of a trial; only the changing ones differ between trials.
        std::array<LabColor, 256> slotLab;
        for (std::size_t n = 0; n < slotLab.size(); ++n)
            slotLab[n] = lab_(trials.front()[n]);
        const std::vector<SampleUnit>& units = sample_.Units;
        std::vector<float> stayDifference(units.size());
        double stayTotal = 0;
        for (std::size_t u = 0; u < units.size(); ++u) {
            stayDifference[u] = DeltaE(units[u].Target, slotLab[Shown(units[u], staySlot)]);
            stayTotal += units[u].Weight * stayDifference[u];
        }

        const AtariValue current = RegisterAt(registers, cell);
        double bestScore = std::numeric_limits<double>::infinity();
        AtariValue best = current;
        std::vector<float> distance;
        std::vector<int> slot, moved;
        std::vector<int> visited(units.size(), -1);
        for (std::size_t v = 0; v < allowed_.size(); ++v) {
            distance = stayDistance;
            slot.assign(staySlot.size(), NoSlot);
            MatchAgainst(matches_, ColorsOf(trials[v], changing), distance, slot);
            for (const int n : changing)
                slotLab[n] = lab_(trials[v][n]);
            // Only the units of matches that moved to a changing colour differ.
            moved.clear();
            for (std::size_t m = 0; m < slot.size(); ++m) {
                if (slot[m] == NoSlot)
                    slot[m] = staySlot[m];
                else
                    moved.push_back(static_cast<int>(m));
            }
            double score = stayTotal;
            for (const int m : moved) {
                for (const int u : matches_.units[m]) {
                    if (visited[u] == static_cast<int>(v))
                        continue;
                    visited[u] = static_cast<int>(v);
                    const float difference = DeltaE(units[u].Target, slotLab[Shown(units[u], slot)]);
                    score += units[u].Weight * (difference - stayDifference[u]);
                }
            }
            if (score < bestScore || (score == bestScore && allowed_[v] == current)) {
                bestScore = score;
                best = allowed_[v];
            }
        }
        RegisterAt(registers, cell) = best;
        return best != current;
    }

    RemapTarget type_;
    const ConversionSample& sample_;
    const AtariColors& palette_;
    Matches matches_;
    std::vector<AtariValue> allowed_;
    LabCache lab_;
};

// Whether the type shows its registers blended with other colours: all the
// two-layer types with registers to choose.
bool BlendsRegisters(RemapTarget type) { return type != RemapTarget::Mic && type != RemapTarget::G10; }

// A blend of two colours has about half their chroma; doubling a* and b* of
// the sample gives the colours the registers would need.
ConversionSample MoreVivid(ConversionSample sample)
{
    constexpr float ChromaScale = 2;
    for (SampleUnit& unit : sample.Units) {
        unit.Target.A *= ChromaScale;
        unit.Target.B *= ChromaScale;
    }
    return sample;
}

bool SameRegisters(const RegisterValues& a, const RegisterValues& b)
{
    return a.first == b.first && a.second == b.second;
}

// What a conversion is judged against: the adjusted source with its margin
// black, as the source preview shows it, over the margin too, so that a
// margin in a photograph's colour counts against the registers that give it.
struct JudgedSource {
    ColorPicture Picture;
    QRect Area;
};

JudgedSource Judged(const ColorPicture& adjusted, const QRect& covered)
{
    return {WithMargin(adjusted, covered, MarginColor), QRect(0, 0, adjusted.width, adjusted.height)};
}

} // namespace

double ConversionDifference(RemapTarget type, int ditherItem, const RegisterValues& registers,
                            const ColorPicture& adjusted, const QRect& covered, const AtariColors& palette)
{
    const ColorPicture shown =
        ShownPicture(RemapWithSlots(type, ditherItem, TargetColors(type, registers, palette), adjusted, covered));
    const JudgedSource judged = Judged(adjusted, covered);
    return ditherItem == 0 ? MeanDeltaE(judged.Picture, shown, judged.Area)
                           : ViewingDeltaE(judged.Picture, shown, judged.Area);
}

std::vector<RegisterValues> RegisterCandidates(const RegisterSearch& search, const ColorPicture& adjusted,
                                               const QRect& covered, const AtariColors& palette)
{
    const RemapTarget type = search.Target;
    const ConversionSample sample = SampleConversion(type, adjusted, covered);

    std::vector<RegisterCell> free;
    RegisterValues given;
    for (const RegisterCell cell : ChoosableRegisters(type)) {
        const std::optional<AtariValue>& pinned =
            (cell.Strip == 0 ? search.PinnedFirst : search.PinnedSecond)[cell.Cell];
        if (pinned)
            RegisterAt(given, cell) = RegisterValueFor(type, *pinned);
        else
            free.push_back(cell);
    }
    const auto withGiven = [&](RegisterValues registers) {
        for (const RegisterCell cell : ChoosableRegisters(type))
            if (std::find(free.begin(), free.end(), cell) == free.end())
                RegisterAt(registers, cell) = RegisterAt(given, cell);
        return registers;
    };
    const RegisterValues start = withGiven(KMeansRegisters(type, sample, palette));
    if (free.empty() || sample.Units.empty())
        return {start};

    // Descents from the clustering's registers as they come and, where the
    // registers play different parts, in their best order; where the slots
    // blend a register with another colour, which pales it, also from the
    // clustering of a more vivid source.
    Descent descent(type, sample, palette);
    std::vector<RegisterValues> candidates = {start};
    const auto add = [&](const RegisterValues& registers) {
        if (std::none_of(candidates.begin(), candidates.end(),
                         [&](const RegisterValues& known) { return SameRegisters(known, registers); }))
            candidates.push_back(registers);
    };
    const auto descendFrom = [&](RegisterValues registers) {
        descent.run(free, registers);
        add(registers);
    };
    descendFrom(start);
    if (const RegisterValues ordered = descent.bestOrder(free, start); !SameRegisters(ordered, start))
        descendFrom(ordered);
    if (BlendsRegisters(type))
        descendFrom(withGiven(KMeansRegisters(type, MoreVivid(sample), palette)));

    const std::vector<AtariValue> kept = KeptRegisterValues(type, palette);
    for (const RegisterValues& own : search.AlsoTry) {
        const RegisterValues registers = withGiven(own);
        if (std::all_of(free.begin(), free.end(), [&](RegisterCell cell) {
                return std::binary_search(kept.begin(), kept.end(), RegisterAt(registers, cell));
            }))
            add(registers);
    }
    return candidates;
}

DitheredRegisters BestConversion(RemapTarget type, const std::vector<int>& ditherItems,
                                 const std::vector<RegisterValues>& candidates, const ColorPicture& adjusted,
                                 const QRect& covered, const AtariColors& palette)
{
    const JudgedSource judged = Judged(adjusted, covered);
    const std::optional<ViewedSource> viewed =
        ditherItems.size() > 1 || ditherItems.front() != 0
            ? std::optional<ViewedSource>(std::in_place, judged.Picture, judged.Area)
            : std::nullopt;
    DitheredRegisters best{ditherItems.front(), candidates.front()};
    double bestDifference = std::numeric_limits<double>::infinity();
    for (const int ditherItem : ditherItems)
        for (const RegisterValues& candidate : candidates) {
            const ColorPicture shown = ShownPicture(
                RemapWithSlots(type, ditherItem, TargetColors(type, candidate, palette), adjusted, covered));
            const double difference =
                viewed ? viewed->differenceFrom(shown) : MeanDeltaE(judged.Picture, shown, judged.Area);
            if (difference < bestDifference) {
                bestDifference = difference;
                best = {ditherItem, candidate};
            }
        }
    return best;
}

// The sample stands for the conversion without its dithering and with its
// columns merged: the conversion itself, with the dither chosen, has the
// last word among the descents, their start and the caller's registers.
DitheredRegisters ChooseDitherAndRegisters(const RegisterSearch& search, const ColorPicture& adjusted,
                                           const QRect& covered, const AtariColors& palette)
{
    const std::vector<int> items = search.DitherItem == AutoDither ? EveryDitherItem() : std::vector{search.DitherItem};
    return BestConversion(search.Target, items, RegisterCandidates(search, adjusted, covered, palette), adjusted,
                          covered, palette);
}

RegisterValues ChooseRegisters(const RegisterSearch& search, const ColorPicture& adjusted, const QRect& covered,
                               const AtariColors& palette)
{
    return ChooseDitherAndRegisters(search, adjusted, covered, palette).Registers;
}

std::vector<int> EveryDitherItem()
{
    std::vector<int> items(DitherKernelCount + 1);
    for (int i = 0; i <= DitherKernelCount; ++i)
        items[static_cast<std::size_t>(i)] = i;
    return items;
}

} // namespace qw
