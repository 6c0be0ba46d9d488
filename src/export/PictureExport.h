#pragma once

#include "convert/IndexedPicture.h"
#include "core/Canvas.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qw {

// What Export As writes, in the order of its dialog's filter.
enum class ExportFormat { XEX, ASM, BMP, PNG, GIF };

struct ExportFormatInfo {
    ExportFormat Format;
    const char* Extension; // ".xex"
    const char* Filter;    // the dialog's filter item: "XEX Atari executable (*.xex)|*.xex"
    // The encoding of a PC picture format; nullptr for the assembler's formats.
    std::vector<std::uint8_t> (*EncodeIndexed)(const IndexedPicture& picture);
};

// Every export format, one row each, in the dialog's order.
std::span<const ExportFormatInfo> ExportFormats();

// The dialog's whole filter, its items joined by "|".
std::string ExportFilter();

// The format a file name's extension (any case) asks for, or nullptr.
const ExportFormatInfo* ExportFormatForName(const std::string& fileName);

// The files an export under fileName writes: the name with the format's
// extension, and for ASM the data file beside the source.
std::vector<std::string> ExportTargets(const std::string& fileName, ExportFormat format);

// Export As: writes the picture in a format under fileName with the format's
// extension, refreshing the screen memory from the picture first. XEX runs
// the assembler and waits for it (the editor uses XexExport to go on
// meanwhile). On success fileName becomes the name written (for ASM the
// source's) and the result is empty; otherwise the result names the file and
// says what went wrong, and no partial file is left at the target.
std::string ExportPicture(const Canvas& canvas, ScreenMemory& screen, ExportFormat format, std::string& fileName);

} // namespace qw
