#include "convert/KeptRegisterValues.h"

#include "convert/ImportRecipes.h"
#include "convert/TargetColors.h"

#include <algorithm>
#include <mutex>

namespace qw {
namespace {

// Whether every choosable register set to the value reads back from the
// hand-over palette as a register of the same colour. Each register reads
// back from palette entries that blend it with fixed black alone, so one
// value in all of them tells for each one.
bool Kept(RemapTarget type, AtariValue value, const AtariColors& palette)
{
    const std::vector<RegisterCell> cells = ChoosableRegisters(type);
    RegisterValues registers;
    for (const RegisterCell cell : cells)
        RegisterAt(registers, cell) = value;
    const TargetSlots handedOver = TargetColors(type, registers, palette);
    DocumentRecord doc;
    RecipeFor(ConverterFor(type)).SetRegisters(PaletteEntries(handedOver), palette, doc);
    return std::all_of(cells.begin(), cells.end(), [&](RegisterCell cell) {
        const AtariValue readBack = (cell.Strip == 0 ? doc.Colors1 : doc.Colors2)[cell.Cell];
        return palette[readBack] == palette[value];
    });
}

std::vector<AtariValue> ComputeKept(RemapTarget type, const AtariColors& palette)
{
    const int step = KeepsOddLuminance(type) ? 1 : 2;
    std::vector<AtariValue> values, all;
    for (int value = 0; value < 256; value += step) {
        all.push_back(static_cast<AtariValue>(value));
        if (Kept(type, static_cast<AtariValue>(value), palette))
            values.push_back(static_cast<AtariValue>(value));
    }
    // A loaded palette with odd channels keeps nothing through RIP's halved
    // blends; the search then works with what a register may hold at all.
    return values.empty() ? all : values;
}

// RAW's read-back tries every pair of values for each entry, which makes its
// answer take about a tenth of a second; a search asks several times, and
// the remap dialog's searches run on their own threads.
struct KnownValues {
    RemapTarget Type;
    AtariColors Palette;
    std::vector<AtariValue> Values;
};

// Palettes change only when the user loads or adjusts one.
constexpr std::size_t KnownLimit = 32;

} // namespace

std::vector<AtariValue> KeptRegisterValues(RemapTarget type, const AtariColors& palette)
{
    static std::mutex guard;
    static std::vector<KnownValues> known;
    {
        const std::lock_guard<std::mutex> lock(guard);
        for (const KnownValues& entry : known)
            if (entry.Type == type && entry.Palette == palette)
                return entry.Values;
    }
    std::vector<AtariValue> values = ComputeKept(type, palette);
    const std::lock_guard<std::mutex> lock(guard);
    if (known.size() == KnownLimit)
        known.erase(known.begin());
    known.push_back({type, palette, values});
    return values;
}

} // namespace qw
