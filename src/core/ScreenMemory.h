#pragma once

#include <array>
#include <cstdint>

namespace qw {

// Size of each screen-memory array: large enough for the tallest layer
// (238 lines of 40 bytes, twice, in a RIP file) plus one byte.
inline constexpr int ScreenMemorySize = 20481;
inline constexpr int BytesPerLine = 40;

using ScreenBuffer = std::array<std::uint8_t, ScreenMemorySize>;

// Atari screen memory shared by every reader, writer and the renderer:
// meaningful only between a read or an encode and the render that follows.
struct ScreenMemory {
    ScreenBuffer LayerData1{};
    ScreenBuffer LayerData2{};
    ScreenBuffer UnpackBuffer{}; // packed data as read (PIC, RIP)
    ScreenBuffer DepackOutput{}; // unpacked RIP data

    void clearLayers()
    {
        LayerData1.fill(0);
        LayerData2.fill(0);
    }
};

} // namespace qw
