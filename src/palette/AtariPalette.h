#pragma once

#include "core/Color.h"

#include <array>
#include <cstdint>
#include <string>

namespace qw {

using PaletteTriples = std::array<std::uint8_t, 768>; // red, green, blue per Atari colour value

// The palette in use (AtariPalette) and the working copy the palette
// operations fill before it is taken into use (PaletteRGB).
struct Palette {
    AtariColors AtariPalette{};
    PaletteTriples PaletteRGB{};

    Palette();
};

// The palette choice kept between runs.
struct PaletteSettings {
    std::string Path;
    std::uint8_t BlackLevel = 0;
    std::uint8_t WhiteLevel = 240;
    std::uint8_t Saturation = 100;
    std::uint8_t ColorShift = 30; // edited and stored only
    bool Apply = false;
};

const PaletteTriples& DefaultPalette();

enum class PaletteLoad { Loaded, NotFound, WrongSize, ReadError };

// Reads a 768-byte palette file into PaletteRGB. A missing file (or an empty
// name) means the built-in table; a file of another size or one that cannot be
// read leaves PaletteRGB as it was, and for ReadError `reason` (if given)
// says why: "it is a folder", "not a regular file", the system's message.
PaletteLoad LoadPal(Palette& palette, const std::string& fileName, std::string* reason = nullptr);

// Fills PaletteRGB with the built-in table adjusted to the given black level,
// white level and saturation (percent).
void GeneratePalette(Palette& palette, int blackLevel, int whiteLevel, int saturation);

// Takes PaletteRGB into use.
void MovePal(Palette& palette);

// The palette at program start: the stored file or the adjusted built-in table.
void BuildStartupPalette(Palette& palette, const PaletteSettings& settings);

} // namespace qw
