#pragma once

// The block structure of GIF files, shared by the import's decoder and the
// check for files that end too soon.
#include "core/Color.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qw {

inline constexpr std::size_t GifScreenDescriptorEnd = 13; // signature and logical screen descriptor
inline constexpr std::uint8_t GifExtensionIntroducer = 0x21;
inline constexpr std::uint8_t GifImageSeparator = 0x2C;

// A cursor over the file that reads nothing past its end.
class GifCursor {
public:
    explicit GifCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool has(std::size_t count) const { return bytes_.size() - position_ >= count; }
    std::uint8_t byte() { return has(1) ? bytes_[position_++] : 0; }
    int word()
    {
        const int low = byte();
        return low | byte() << 8;
    }

    // A colour table of 2^bits entries; false when the file ends inside it.
    bool readColorTable(int bits, std::vector<Color>& table)
    {
        const std::size_t entries = std::size_t{1} << bits;
        if (!has(3 * entries))
            return false;
        table.clear();
        for (std::size_t i = 0; i < entries; ++i) {
            const int red = byte();
            const int green = byte();
            table.push_back(MakeColor(red, green, byte()));
        }
        return true;
    }

    // The data of a run of sub-blocks, up to the empty block that ends it or
    // the end of the file; endedEarly() tells which.
    std::vector<std::uint8_t> subBlocks()
    {
        std::vector<std::uint8_t> data;
        endedEarly_ = true;
        while (has(1)) {
            const std::size_t length = byte();
            if (length == 0) {
                endedEarly_ = false;
                break;
            }
            const std::size_t kept = std::min(length, bytes_.size() - position_);
            data.insert(data.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                        bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + kept));
            position_ += kept;
        }
        return data;
    }

    // Whether the file ended inside the last run of sub-blocks read.
    bool endedEarly() const { return endedEarly_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool endedEarly_ = false;
};

// The first image of a GIF file as stored: its descriptor, its colour table
// (its own or else the file's global one) and its compressed data.
struct GifImageBlock {
    std::string Problem; // why there is no image; empty when there is one
    bool CutShort = false; // the file ends inside the blocks read
    int Width = 0;
    int Height = 0;
    bool Interlaced = false;
    std::vector<Color> Palette;
    int MinimumCodeSize = 0;
    std::vector<std::uint8_t> Data;
};

GifImageBlock ReadGifFirstImage(std::span<const std::uint8_t> bytes);

} // namespace qw
