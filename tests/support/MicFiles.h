#pragma once

#include "support/TestPicture.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qw::test {

constexpr int MicScreenBytes = 7680; // 192 lines of 40 bytes

// Four far-apart colour registers, which GR9 cannot show.
constexpr std::array<std::uint8_t, 4> MicRegisters = {0x00, 0x36, 0x84, 0xCA};

// A MIC file: patterned screen bytes, then MicRegisters.
inline Bytes MicFile(std::uint32_t seed = 1)
{
    Bytes bytes = PatternBytes(MicScreenBytes + MicRegisters.size(), seed);
    std::copy(MicRegisters.begin(), MicRegisters.end(), bytes.end() - MicRegisters.size());
    return bytes;
}

// The colour register index (0..3) of a picture column in a MIC file.
inline int MicIndex(const Bytes& file, int column, int row)
{
    return file[row * 40 + column / 4] >> (6 - 2 * (column % 4)) & 3;
}

} // namespace qw::test
