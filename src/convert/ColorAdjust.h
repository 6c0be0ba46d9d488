#pragma once

#include <array>
#include <cstdint>

#include <QImage>

namespace qw {

// Brightness, contrast and saturation of a PC picture before it is converted
// to Atari colours. The three values are the track-bar positions of the remap
// dialog: brightness 0..512 and saturation 0..512 with 256 as neutral,
// contrast -100..100 with 0 as neutral. Values outside are clamped.

using LevelTable = std::array<std::uint8_t, 256>;
using SaturationWeights = std::array<int, 256>;

inline constexpr int NeutralBrightness = 256;
inline constexpr int NeutralContrast = 0;
inline constexpr int NeutralSaturation = 256;

// Contrast curve about the level 170.
LevelTable ContrastTable(int contrast);

// Gain of brightness/256 about the level 1, followed by the contrast curve.
LevelTable BrightnessTable(int brightness, const LevelTable& contrast);

// Distance of each level from the pixel's grey, scaled by saturation/256.
SaturationWeights SaturationWeightTable(int saturation);

// Returns an adjusted 24-bit copy (Format_RGB888, same size) of source; the
// source itself is never changed, so every call starts from the original.
// Saturation is applied first, then brightness, then contrast.
QImage ApplyBCS(const QImage& source, int brightness, int contrast, int saturation);

} // namespace qw
