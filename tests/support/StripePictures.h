#pragma once

#include "core/Color.h"

#include <QImage>
#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>

namespace qw::test {

// The colours four Atari colour values show in a palette.
inline std::array<QRgb, 4> StripeColorsOf(const AtariColors& palette, const std::array<std::uint8_t, 4>& values)
{
    std::array<QRgb, 4> colors{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Color c = palette[values[i]];
        colors[i] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    }
    return colors;
}

// Four upright stripes of 80 PC pixels (40 picture columns) over a whole
// MIC-sized picture of 320 x 192, in the order of the colours.
inline QImage StripesPicture(const std::array<QRgb, 4>& colors)
{
    QImage image(320, 192, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colors[x / 80]);
    return image;
}

// The same stripes as an indexed picture: the index of the stripe (0..3) is
// each pixel's palette index, in a palette of 256 entries: the stripe
// colours, then the first one repeated.
inline QImage IndexedStripes(const std::array<QRgb, 4>& colors)
{
    QImage image(320, 192, QImage::Format_Indexed8);
    QList<QRgb> table(256, colors[0]);
    std::copy(colors.begin(), colors.end(), table.begin());
    image.setColorTable(table);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, static_cast<uint>(x / 80));
    return image;
}

} // namespace qw::test
