#pragma once

#include "convert/Dithering.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qw::cli {

// What a call chooses for the conversion of a PC picture, as the controls of
// the remap dialog would hold it after the user set them.
struct RemapSettings {
    int DitherItem = 0; // index into the dither items; 0 is none
    int Brightness = 0; // the number edits: -255..255
    int Contrast = 0;   //                    -100..100
    int Saturation = 0; //                    -255..255
    // ColorList index of each register cell from cell 0 on (at most 16); the
    // cells beyond keep the dialog's defaults.
    std::vector<std::uint8_t> FirstStrip;
    std::vector<std::uint8_t> SecondStrip;
};

inline constexpr int RemapOptionCount = 6;

// The remap options as typed, before their values are checked.
struct RemapOptionTexts {
    std::array<std::optional<std::string>, RemapOptionCount> Values;
};

// Where the value of a remap option goes, or nullptr when the name is no
// remap option.
std::optional<std::string>* RemapOptionSlot(RemapOptionTexts& texts, const std::string& name);

// The name of the first remap option given, or empty when none was.
std::string FirstRemapOptionGiven(const RemapOptionTexts& texts);

// Checks the values given and fills settings with them. Empty on success,
// otherwise what is wrong.
std::string ParseRemapOptions(const RemapOptionTexts& texts, RemapSettings& settings);

// The names --dither takes, in the order of the dither items.
extern const std::array<const char*, DitherKernelCount + 1> DitherOptionNames;

} // namespace qw::cli
