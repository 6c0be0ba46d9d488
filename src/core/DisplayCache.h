#pragma once

#include "core/Display.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qw {

// A display of one picture, drawn again only when what it is drawn from
// has changed: a window paints often, and mostly the same picture.
class DisplayCache {
public:
    // The picture as ShownPicture draws it.
    const PictureBitmap& shown(const PictureBitmap& bitmap, const DocumentRecord& doc, const AtariColors& palette,
                               Display display);

private:
    // Everything ShownPicture reads, as it was for the picture kept.
    struct Source {
        int Width = 0;
        std::vector<PictureBitmap::Pixel> Pixels;
        PictureType Type = PictureType::Mic;
        std::uint16_t YMask = 0xFFFF;
        std::array<std::uint8_t, 16> Colors1{};
        std::array<std::uint8_t, 16> Colors2{};
        std::vector<std::uint8_t> LineRegisters;
        AtariColors Palette{};
        Display Shown = Display::Blend;
    };

    bool drawnFrom(const PictureBitmap& bitmap, const DocumentRecord& doc, const AtariColors& palette,
                   Display display) const;

    bool drawn_ = false;
    Source source_;
    PictureBitmap shown_;
};

} // namespace qw
