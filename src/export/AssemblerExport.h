#pragma once

#include "core/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qw {

// The two files the assembler reads for a picture: the viewer's data file and
// its source, which reads the data from dataFile.
struct ViewerFiles {
    std::vector<std::uint8_t> Data;
    std::string Source;
};

// Refreshes the screen memory from the picture (EncodeScreenMemory) and builds both files.
ViewerFiles MakeViewerFiles(const Canvas& canvas, ScreenMemory& screen, const std::string& dataFile);

// Writes the data file and the source as one unit: both are replaced or
// neither. Empty on success; otherwise the name of the file that failed and
// why.
std::string WriteViewerFiles(const ViewerFiles& files, const std::string& dataFile, const std::string& sourceFile);

// ASM export: writes NAME.dat and NAME.asm for fileName (its extension
// replaced), each whole or not at all; the source names the data file without
// a folder, as the assembler looks for it beside the source. On success
// fileName becomes the source's name and the result is empty; otherwise the
// result names the file that failed and why.
std::string ExportASM(const Canvas& canvas, ScreenMemory& screen, std::string& fileName);

} // namespace qw
