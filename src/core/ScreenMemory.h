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
// Each buffer starts a cache line of its own, so that how fast the encoders
// and the render run does not depend on where the owner happens to place them.
struct ScreenMemory {
    alignas(64) ScreenBuffer LayerData1{};
    alignas(64) ScreenBuffer LayerData2{};
    alignas(64) ScreenBuffer UnpackBuffer{}; // packed data as read (PIC, RIP)
    alignas(64) ScreenBuffer DepackOutput{}; // unpacked RIP data

    void clearLayers()
    {
        LayerData1.fill(0);
        LayerData2.fill(0);
    }
};

} // namespace qw
