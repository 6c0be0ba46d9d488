#pragma once

// What an Atari shows for a picture file, worked out from the file's bytes
// and the way the hardware draws its lines, without the editor's pixel
// model: the yardstick of render --display machine and pal. Each kind's
// frames follow the screens its file holds and the display list and line
// interrupts that show them.
#include "core/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace qw::test::reference {

constexpr int ColourClocks = 160;
constexpr int LineBytes = 40;

using Line = std::array<std::uint8_t, ColourClocks>; // the Atari colour of each colour clock
using Frame = std::vector<Line>;

// The colour registers hold seven bits: bit 0 is not there.
inline std::uint8_t Held(std::uint8_t value) { return static_cast<std::uint8_t>(value & 0xFE); }

inline int TwoBits(const std::uint8_t* bytes, int clock) { return bytes[clock / 4] >> (6 - 2 * (clock % 4)) & 3; }

// A GTIA pixel is two colour clocks wide, the high nibble first.
inline int Nibble(const std::uint8_t* bytes, int pixel)
{
    const std::uint8_t byte = bytes[pixel / 2];
    return pixel % 2 == 0 ? byte >> 4 : byte & 15;
}

// ANTIC's mode of four colours a clock: COLBAK, COLPF0, COLPF1, COLPF2.
inline Line FourColours(const std::uint8_t* bytes, const std::array<std::uint8_t, 4>& registers)
{
    Line line{};
    for (int clock = 0; clock < ColourClocks; ++clock)
        line[clock] = Held(registers[TwoBits(bytes, clock)]);
    return line;
}

// GTIA mode 9: sixteen luminances, ORed with the background's, in its hue.
inline Line Luminances(const std::uint8_t* bytes, std::uint8_t background)
{
    background = Held(background);
    Line line{};
    for (int clock = 0; clock < ColourClocks; ++clock)
        line[clock] = static_cast<std::uint8_t>((background & 0xF0) | Nibble(bytes, clock / 2) | (background & 0x0E));
    return line;
}

// GTIA mode 11: sixteen hues at the background's luminance.
inline Line Hues(const std::uint8_t* bytes, std::uint8_t background)
{
    Line line{};
    for (int clock = 0; clock < ColourClocks; ++clock)
        line[clock] = static_cast<std::uint8_t>(Nibble(bytes, clock / 2) << 4 | (Held(background) & 0x0E));
    return line;
}

// GTIA mode 10: PCOLR0-3, COLPF0-3 and COLBAK for the values 0 to 8; 9 to 11
// show COLBAK and 12 to 15 COLPF0-3 again. Its pixels come one colour clock
// later than those of the other modes; the first clock shows value 0.
inline Line NineColours(const std::uint8_t* bytes, const std::uint8_t* registers)
{
    const auto colour = [&](int value) {
        const int shown = value < 9 ? value : value < 12 ? 8 : value - 8;
        return Held(registers[shown]);
    };
    Line line{};
    line[0] = colour(0);
    for (int clock = 1; clock < ColourClocks; ++clock)
        line[clock] = colour(Nibble(bytes, (clock - 1) / 2));
    return line;
}

// The two frames of a picture, lines on lines.
struct Frames {
    Frame First, Second;
};

// Frames whose lines come from a function of the frame and the line.
inline Frames EachLine(int lines, const std::function<Line(int frame, int line)>& draw)
{
    Frames frames;
    for (int y = 0; y < lines; ++y) {
        frames.First.push_back(draw(0, y));
        frames.Second.push_back(draw(1, y));
    }
    return frames;
}

// ---- What the eye sees ----------------------------------------------------

struct Rgb {
    double R, G, B;
};

inline Rgb RgbOf(Color c) { return {double(RedOf(c)), double(GreenOf(c)), double(BlueOf(c))}; }

// The colour differences B - Y and R - Y of a colour (standard-definition weights).
struct Difference {
    double BY, RY;
};

inline Difference DifferenceOf(const Rgb& c)
{
    const double y = 0.299 * c.R + 0.587 * c.G + 0.114 * c.B;
    return {c.B - y, c.R - y};
}

// GTIA sends one colour signal for a hue at every luminance; the palette
// shows it whole where no channel is cut at black or white, which is where
// it shows the most of it.
inline std::array<Difference, 16> HueSignals(const AtariColors& palette)
{
    std::array<Difference, 16> signals{};
    for (int hue = 0; hue < 16; ++hue) {
        double most = -1;
        for (int luminance = 0; luminance < 16; ++luminance) {
            const Difference d = DifferenceOf(RgbOf(palette[hue * 16 + luminance]));
            if (d.BY * d.BY + d.RY * d.RY > most) {
                most = d.BY * d.BY + d.RY * d.RY;
                signals[hue] = d;
            }
        }
    }
    return signals;
}

inline int Level(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0))); }

// A frame on a PAL set: each line's colour signal averaged with that of the
// line before it in the same frame, at the line's own luminance. The top
// line has none before it in the picture.
inline std::vector<std::vector<Rgb>> OnPalSet(const Frame& frame, const AtariColors& palette)
{
    const std::array<Difference, 16> signals = HueSignals(palette);
    std::vector<std::vector<Rgb>> shown;
    for (std::size_t y = 0; y < frame.size(); ++y) {
        shown.emplace_back();
        for (int x = 0; x < ColourClocks; ++x) {
            const Rgb own = RgbOf(palette[frame[y][x]]);
            if (y == 0) {
                shown.back().push_back(own);
                continue;
            }
            // Half the step from this hue's signal to the one above.
            const Difference from = signals[frame[y][x] >> 4];
            const Difference to = signals[frame[y - 1][x] >> 4];
            const double by = (to.BY - from.BY) / 2;
            const double ry = (to.RY - from.RY) / 2;
            const double green = own.G - (0.299 * ry + 0.114 * by) / 0.587; // Y stays
            shown.back().push_back({own.R + ry, green, own.B + by});
        }
    }
    return shown;
}

inline std::vector<std::vector<Rgb>> OnMonitor(const Frame& frame, const AtariColors& palette)
{
    std::vector<std::vector<Rgb>> shown;
    for (const Line& line : frame) {
        shown.emplace_back();
        for (const std::uint8_t atari : line)
            shown.back().push_back(RgbOf(palette[atari]));
    }
    return shown;
}

// The picture the two frames make, a colour per colour clock: their average,
// rounded down as the editor's blend rounds.
inline std::vector<std::vector<Color>> Seen(const Frames& frames, const AtariColors& palette, bool pal)
{
    const auto first = pal ? OnPalSet(frames.First, palette) : OnMonitor(frames.First, palette);
    const auto second = pal ? OnPalSet(frames.Second, palette) : OnMonitor(frames.Second, palette);
    std::vector<std::vector<Color>> seen(first.size());
    for (std::size_t y = 0; y < first.size(); ++y)
        for (std::size_t x = 0; x < first[y].size(); ++x) {
            const Rgb& a = first[y][x];
            const Rgb& b = second[y][x];
            seen[y].push_back(MakeColor((Level(a.R) + Level(b.R)) / 2, (Level(a.G) + Level(b.G)) / 2,
                                        (Level(a.B) + Level(b.B)) / 2));
        }
    return seen;
}

} // namespace qw::test::reference
