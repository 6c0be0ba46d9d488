#pragma once

#include "core/PictureType.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qw {

// Everything a document knows about itself except its pixels, which live in
// the picture bitmap of its window.
struct DocumentRecord {
    std::string FileName;
    PictureType Type = PictureType::Mic;
    std::uint8_t Tool = 0;
    std::int32_t Width = 160;  // picture columns
    std::int32_t Height = 192; // rows
    std::int32_t DisplayWidth = 160;
    std::int32_t DisplayHeight = 192;
    std::int32_t PixelWidth = 2;
    std::int32_t PixelHeight = 1;
    std::uint8_t Layer = 2; // 0 first, 1 second, 2 both
    std::uint8_t Zoom = 1;
    std::uint8_t PrevZoom = 1;
    std::int32_t ColorCount = 0;
    std::uint16_t XMask = 0xFFFF;
    std::uint16_t YMask = 0xFFFF;
    std::uint8_t Color1 = 0;
    std::uint8_t Color2 = 0;
    std::array<std::uint8_t, 16> Colors1{};
    std::array<std::uint8_t, 16> Colors2{};
    // The register tables of a CIN file whose registers change from line to
    // line, as the file holds them (see core/LineRegisters.h); empty when
    // each table holds one value, and for every other kind.
    std::vector<std::uint8_t> LineRegisters;
    std::int32_t SelColumn = 0;
    std::int32_t SelRow = 0;
    bool Modified = false;
    bool Interlaced = false;
    // The picture was read from a file whose length is no layout of its
    // kind. Such a file may hold more than the picture, so writing over it
    // asks first.
    bool ReadFromNoLayout = false;
};

} // namespace qw
