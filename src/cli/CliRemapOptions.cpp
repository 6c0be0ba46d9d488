#include "cli/CliRemapOptions.h"

#include "cli/CliNumbers.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace qw::cli {

const std::array<const char*, DitherKernelCount + 1> DitherOptionNames = {
    "none",   "floyd-steinberg", "jarvis",      "stucki",   "burkes",     "fan",
    "sierra3", "sierra2",        "sierra-lite", "atkinson", "shiau-fan4", "shiau-fan5",
};

namespace {

enum RemapOption { Dither, Brightness, Contrast, Saturation, Registers, Registers2, Fit, Colors, Colors2 };

constexpr std::array<const char*, RemapOptionCount> RemapOptionNames = {
    "--dither",    "--brightness", "--contrast", "--saturation", "--registers",
    "--registers2", "--fit",       "--colors",   "--colors2",
};
constexpr const char* ReportOptionName = "--report";
constexpr const char* CompareOptionName = "--compare";
constexpr const char* AutoDitherName = "auto";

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

// The words --fit takes, in the order of SourceFit.
constexpr std::array<const char*, 3> FitOptionNames = {"crop", "fit", "fill"};

std::string Typed(RemapOption option, const std::string& value)
{
    return std::string(RemapOptionNames[option]) + " " + value;
}

// The index of a word among names, or nullopt with what was expected.
template <std::size_t N>
std::optional<int> WordIndex(const std::array<const char*, N>& names, const std::string& value)
{
    const auto* found = std::find(names.begin(), names.end(), value);
    if (found == names.end())
        return std::nullopt;
    return static_cast<int>(std::distance(names.begin(), found));
}

template <std::size_t N>
std::string OneOf(const std::array<const char*, N>& names)
{
    std::string list;
    for (const char* name : names)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return "expected one of " + list;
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

// One Atari colour value: one or two hexadecimal digits.
std::optional<std::uint8_t> ParseAtariValue(const std::string& text)
{
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
        return std::nullopt;
    return static_cast<std::uint8_t>(std::stoi(text, nullptr, 16));
}

std::string ParseColors(RemapOption option, const std::string& value, std::vector<std::uint8_t>& cells)
{
    std::vector<std::uint8_t> colors;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = value.find(',', start);
        const std::optional<std::uint8_t> color = ParseAtariValue(value.substr(start, comma - start));
        if (!color || colors.size() == StripCells)
            return Typed(option, value) + ": expected up to " + std::to_string(StripCells) +
                   " Atari colour values in hexadecimal (00 to FF), separated by commas";
        colors.push_back(*color);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    cells = std::move(colors);
    return {};
}

std::string ParseRegisters(const std::string& value, RemapSettings& settings)
{
    if (value == "auto" || value == "first") {
        settings.Registers = value == "auto" ? RegisterFill::Automatic : RegisterFill::FirstColors;
        return {};
    }
    // Indices name the colours of the cells as the dialog's clicks would;
    // the cells not named keep the dialog's start.
    settings.Registers = RegisterFill::FirstColors;
    if (ParseStrip(Registers, value, settings.FirstStrip).empty())
        return {};
    return Typed(Registers, value) + ": expected auto, first, or up to " + std::to_string(StripCells) +
           " colour list indices from 0 to " + std::to_string(LastColorListIndex) + ", separated by commas";
}

} // namespace

std::optional<std::string>* RemapOptionSlot(RemapOptionTexts& texts, const std::string& name)
{
    const auto* found = std::find(RemapOptionNames.begin(), RemapOptionNames.end(), name);
    if (found == RemapOptionNames.end())
        return nullptr;
    return &texts.Values[static_cast<std::size_t>(std::distance(RemapOptionNames.begin(), found))];
}

bool* RemapFlagSlot(RemapOptionTexts& texts, const std::string& name)
{
    if (name == ReportOptionName)
        return &texts.Report;
    return name == CompareOptionName ? &texts.Compare : nullptr;
}

std::string FirstRemapOptionGiven(const RemapOptionTexts& texts)
{
    for (std::size_t i = 0; i < texts.Values.size(); ++i)
        if (texts.Values[i])
            return RemapOptionNames[i];
    if (texts.Report)
        return ReportOptionName;
    return texts.Compare ? CompareOptionName : "";
}

std::string ParseRemapOptions(const RemapOptionTexts& texts, RemapSettings& settings)
{
    const auto& given = texts.Values;
    if (given[Dither]) {
        const std::optional<int> item =
            *given[Dither] == AutoDitherName ? AutoDither : WordIndex(DitherOptionNames, *given[Dither]);
        if (!item)
            return Typed(Dither, *given[Dither]) + ": " + OneOf(DitherOptionNames) + ", " + AutoDitherName;
        settings.DitherItem = *item;
    }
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
    if (given[Fit]) {
        const std::optional<int> fit = WordIndex(FitOptionNames, *given[Fit]);
        if (!fit)
            return Typed(Fit, *given[Fit]) + ": " + OneOf(FitOptionNames);
        settings.Fit = static_cast<SourceFit>(*fit);
    }
    if (given[Registers])
        if (std::string problem = ParseRegisters(*given[Registers], settings); !problem.empty())
            return problem;
    if (given[Registers2])
        if (std::string problem = ParseStrip(Registers2, *given[Registers2], settings.SecondStrip); !problem.empty())
            return problem;
    if (given[Colors])
        if (std::string problem = ParseColors(Colors, *given[Colors], settings.FirstColors); !problem.empty())
            return problem;
    if (given[Colors2])
        if (std::string problem = ParseColors(Colors2, *given[Colors2], settings.SecondColors); !problem.empty())
            return problem;
    settings.Report = texts.Report;
    settings.Compare = texts.Compare;
    return {};
}

} // namespace qw::cli
