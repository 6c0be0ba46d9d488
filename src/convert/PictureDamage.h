#pragma once

#include <cstdint>
#include <span>

namespace qw {

// Whether a PC picture ends before the picture it describes does. The
// toolkit's decoders fill what is missing of a BMP, GIF or JPEG and report
// success; a conversion of such a file would be half garbage. Judged by the
// content, whatever the file's name: a BMP against the pixel data its header
// declares, a GIF by the blocks of its first image, a JPEG by the end marker
// after its scan data. Other formats are left to their decoders, which
// refuse such files themselves.
bool IsCutShort(std::span<const std::uint8_t> bytes);

inline constexpr const char* DamagedPictureMessage = "the picture is damaged or incomplete";

} // namespace qw
