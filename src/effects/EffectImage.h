#pragma once

#include "core/Color.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace qw {

// The true-colour working copy an effect reads and writes: the selection
// taken out of the picture's bitmap, one entry per bitmap pixel (two per
// picture column), in rows from the top.
class EffectImage {
public:
    EffectImage() = default;
    EffectImage(int width, int height, Color fill = 0)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill)
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Color at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    const std::vector<Color>& pixels() const { return pixels_; }
    std::vector<Color>& pixels() { return pixels_; }

    // A view of the pixels for QPainter, which draws the shapes of the effects
    // that paint ellipses and wedges. A Color's bytes in memory are red, green,
    // blue and a zero that RGBX ignores; painting sets that byte to 255, so
    // call endPainting() when the painter is done. The view lives as long as
    // the pixels.
    QImage painterView()
    {
        return QImage(reinterpret_cast<uchar*>(pixels_.data()), width_, height_, width_ * 4, QImage::Format_RGBX8888);
    }

    void endPainting()
    {
        for (Color& pixel : pixels_)
            pixel &= 0xFFFFFF;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace qw
