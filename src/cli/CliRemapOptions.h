#pragma once

#include "convert/Dithering.h"
#include "convert/RegisterSearch.h"
#include "convert/SourceFit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qw::cli {

// How the register cells that no option gives are filled: chosen
// automatically, or as the remap dialog starts (cell i holds the source's
// i-th colour).
enum class RegisterFill { Automatic, FirstColors };

// What a call chooses for the conversion of a PC picture, as the controls of
// the remap dialog would hold it after the user set them.
struct RemapSettings {
    int DitherItem = 0; // index into the dither items; 0 is none; or AutoDither
    int Brightness = 0; // the number edits: -255..255
    int Contrast = 0;   //                    -100..100
    int Saturation = 0; //                    -255..255
    SourceFit Fit = SourceFit::Fit;
    RegisterFill Registers = RegisterFill::Automatic;
    // ColorList index of each register cell from cell 0 on (at most 16).
    std::vector<std::uint8_t> FirstStrip;
    std::vector<std::uint8_t> SecondStrip;
    // Atari colour of each register cell from cell 0 on (at most 16); they
    // stand before the indices.
    std::vector<std::uint8_t> FirstColors;
    std::vector<std::uint8_t> SecondColors;
    bool Report = false;  // print the colour differences of the result
    bool Compare = false; // print how close every type comes
};

inline constexpr int RemapOptionCount = 9;

// The remap options as typed, before their values are checked.
struct RemapOptionTexts {
    std::array<std::optional<std::string>, RemapOptionCount> Values;
    bool Report = false;
    bool Compare = false;
};

// Where the value of a remap option goes, or nullptr when the name is no
// remap option that takes a value.
std::optional<std::string>* RemapOptionSlot(RemapOptionTexts& texts, const std::string& name);

// Where a remap option without a value is recorded, or nullptr when the
// name is none.
bool* RemapFlagSlot(RemapOptionTexts& texts, const std::string& name);

// The name of the first remap option given, or empty when none was.
std::string FirstRemapOptionGiven(const RemapOptionTexts& texts);

// Checks the values given and fills settings with them. Empty on success,
// otherwise what is wrong.
std::string ParseRemapOptions(const RemapOptionTexts& texts, RemapSettings& settings);

// The names --dither takes, in the order of the dither items; "auto" besides.
extern const std::array<const char*, DitherKernelCount + 1> DitherOptionNames;

} // namespace qw::cli
