#pragma once

#include "core/PictureType.h"
#include "formats/ByteSource.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qw {

struct AppState;

// What a reader tells the driver. A refused file (Refused) makes no
// document; Caption and Message say why, as the box shown to the user.
struct ReadResult {
    int Width = 160; // picture columns
    bool Refused = false;
    std::string Caption;
    std::string Message;
};

// A reader first sets the kind and its default colours in Documents[index];
// with a file (file != nullptr) it then reads the file into the screen memory
// and the colour tables.
using Reader = ReadResult (*)(AppState& state, int index, ByteSource* file);

// A writer encodes the active picture into the screen memory and returns the
// bytes of the file in its format.
using FileImage = std::vector<std::uint8_t>;
using Writer = FileImage (*)(AppState& state);

struct FormatWriter {
    PictureType Type;
    const char* Extension; // with the dot, lower case
    Writer Write;
};

// Every extension a reader is chosen by: upper case, with the dot.
inline constexpr std::array<const char*, 16> ReadableExtensions = {
    ".MIC", ".PIC", ".GR9", ".G10", ".G11", ".INP", ".QWF", ".RAW",
    ".MCP", ".CIN", ".HIP", ".RIP", ".PLM", ".APC", ".PZM", ".ILC",
};

// The reader for a file name's extension (compared in upper case), or nullptr.
Reader ReaderForExtension(const std::string& fileName);

// The reader that prepares a new picture of a kind, or nullptr for gr8.
Reader DefaultsReaderFor(PictureType type);

// The writer of a kind, or nullptr for gr8.
const FormatWriter* WriterFor(PictureType type);

// The writer whose extension (".mic", any case) the name ends with, or nullptr.
const FormatWriter* WriterForExtension(const std::string& fileName);

// Replaces the extension of the last path component, or appends one.
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);

// Re-encodes the active picture into the screen memory without writing a file.
void SaveEmptyFile(AppState& state);

// Encodes the active picture with the writer of a kind and writes the file,
// first giving the name that writer's extension. On success fileName holds
// the name used and the result is empty; otherwise it says why.
std::string WritePicture(AppState& state, PictureType type, std::string& fileName);

} // namespace qw
