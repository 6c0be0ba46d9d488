#pragma once

#include "support/TestPicture.h"

#include <algorithm>
#include <cstdint>

namespace qw::test {

// The header fields of a PIC file that its tests vary.
struct PicHeader {
    int headerLength = 26; // the data starts one byte after it
    int mode = 2;          // 1 vertical, 2 horizontal
    int lineBytes = 40;
    int lines = 192;
};

// A PIC file: the header, with COLOR0..COLOR2 $24 $46 $88 and COLBAK $0E,
// then the packed stream as given.
inline Bytes PicFile(const PicHeader& h, const Bytes& packed)
{
    Bytes file(std::max(22, h.headerLength + 1), 0);
    const std::uint8_t header[] = {0xFF, 0x80, 0xC9, 0xC7, static_cast<std::uint8_t>(h.headerLength),
                                   static_cast<std::uint8_t>(h.headerLength >> 8), 0, static_cast<std::uint8_t>(h.mode),
                                   0, static_cast<std::uint8_t>(h.lineBytes >> 8), static_cast<std::uint8_t>(h.lineBytes),
                                   static_cast<std::uint8_t>(h.lines >> 8), static_cast<std::uint8_t>(h.lines),
                                   0x24, 0x46, 0x88, 0, 0x0E};
    std::copy(std::begin(header), std::end(header), file.begin());
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

} // namespace qw::test
