#include "cli/CliRemapOptions.h"

#include "cli/CliNumbers.h"

#include <algorithm>
#include <iterator>

namespace qw::cli {

const std::array<const char*, DitherKernelCount + 1> DitherOptionNames = {
    "none",   "floyd-steinberg", "jarvis",      "stucki",   "burkes",     "fan",
    "sierra3", "sierra2",        "sierra-lite", "atkinson", "shiau-fan4", "shiau-fan5",
};

namespace {

enum RemapOption { Dither, Brightness, Contrast, Saturation, Registers, Registers2 };

constexpr std::array<const char*, RemapOptionCount> RemapOptionNames = {
    "--dither", "--brightness", "--contrast", "--saturation", "--registers", "--registers2",
};

// The three adjustments with the ranges of the dialog's number edits.
struct AdjustmentOption {
    RemapOption Option;
    int Minimum;
    int Maximum;
    int RemapSettings::*Value;
};
constexpr AdjustmentOption Adjustments[] = {
    {Brightness, -255, 255, &RemapSettings::Brightness},
    {Contrast, -100, 100, &RemapSettings::Contrast},
    {Saturation, -255, 255, &RemapSettings::Saturation},
};

constexpr int StripCells = 16;
constexpr int LastColorListIndex = 255;

std::string Typed(RemapOption option, const std::string& value)
{
    return std::string(RemapOptionNames[option]) + " " + value;
}

std::string ParseDither(const std::string& value, RemapSettings& settings)
{
    const auto* found = std::find(DitherOptionNames.begin(), DitherOptionNames.end(), value);
    if (found != DitherOptionNames.end()) {
        settings.DitherItem = static_cast<int>(std::distance(DitherOptionNames.begin(), found));
        return {};
    }
    std::string names;
    for (const char* name : DitherOptionNames)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return Typed(Dither, value) + ": expected one of " + names;
}

std::string ParseStrip(RemapOption option, const std::string& value, std::vector<std::uint8_t>& cells)
{
    const std::optional<std::vector<int>> indexes = ParseIntegerList(value, 0, LastColorListIndex);
    if (!indexes || indexes->size() > StripCells)
        return Typed(option, value) + ": expected up to " + std::to_string(StripCells) +
               " colour list indices from 0 to " + std::to_string(LastColorListIndex) + ", separated by commas";
    cells.assign(indexes->begin(), indexes->end());
    return {};
}

} // namespace

std::optional<std::string>* RemapOptionSlot(RemapOptionTexts& texts, const std::string& name)
{
    const auto* found = std::find(RemapOptionNames.begin(), RemapOptionNames.end(), name);
    if (found == RemapOptionNames.end())
        return nullptr;
    return &texts.Values[static_cast<std::size_t>(std::distance(RemapOptionNames.begin(), found))];
}

std::string FirstRemapOptionGiven(const RemapOptionTexts& texts)
{
    for (std::size_t i = 0; i < texts.Values.size(); ++i)
        if (texts.Values[i])
            return RemapOptionNames[i];
    return {};
}

std::string ParseRemapOptions(const RemapOptionTexts& texts, RemapSettings& settings)
{
    const auto& given = texts.Values;
    if (given[Dither])
        if (std::string problem = ParseDither(*given[Dither], settings); !problem.empty())
            return problem;
    for (const AdjustmentOption& adjustment : Adjustments) {
        const std::optional<std::string>& value = given[adjustment.Option];
        if (!value)
            continue;
        const std::optional<int> number = ParseInteger(*value, adjustment.Minimum, adjustment.Maximum);
        if (!number)
            return Typed(adjustment.Option, *value) + ": expected an integer from " +
                   std::to_string(adjustment.Minimum) + " to " + std::to_string(adjustment.Maximum);
        settings.*adjustment.Value = *number;
    }
    if (given[Registers])
        if (std::string problem = ParseStrip(Registers, *given[Registers], settings.FirstStrip); !problem.empty())
            return problem;
    if (given[Registers2])
        if (std::string problem = ParseStrip(Registers2, *given[Registers2], settings.SecondStrip); !problem.empty())
            return problem;
    return {};
}

} // namespace qw::cli
