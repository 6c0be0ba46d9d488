#pragma once

#include "core/Color.h"

#include <cstdint>
#include <vector>

namespace qw {

// The picture of a document: 32-bit pixels whose bytes are blue, green, red
// and the Atari pixel value. A picture column is a pair of equal pixels.
// The fourth byte is data, not alpha, which is why this is not a QImage.
class PictureBitmap {
public:
    using Pixel = std::uint32_t;

    PictureBitmap() = default;
    PictureBitmap(int width, int height) { resize(width, height); }

    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }
    std::vector<Pixel>& pixels() { return pixels_; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    void fill(Pixel pixel);

    static constexpr Pixel MakePixel(Color color, std::uint8_t value)
    {
        return (color >> 16 & 0xFF) | (color & 0xFF00) | (color & 0xFF) << 16 | static_cast<Pixel>(value) << 24;
    }
    static constexpr std::uint8_t ValueOf(Pixel pixel) { return static_cast<std::uint8_t>(pixel >> 24); }
    static constexpr Color ColorOf(Pixel pixel)
    {
        return (pixel >> 16 & 0xFF) | (pixel & 0xFF00) | (pixel & 0xFF) << 16;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace qw
