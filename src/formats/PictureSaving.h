#pragma once

#include "core/Canvas.h"

#include <string>

namespace qw {

// Re-encodes a picture into the screen memory without writing a file.
void EncodeScreenMemory(const Canvas& canvas, ScreenMemory& screen);

// The name a picture saved under fileName as a kind gets: the kind's extension.
std::string SavedFileName(const std::string& fileName, const PictureKind& as);

// Encodes a picture with the writer of a kind and writes the file, first
// giving the name that writer's extension. On success fileName holds the
// name used and the result is empty; otherwise it says why.
std::string WritePicture(const Canvas& canvas, ScreenMemory& screen, const PictureKind& as, std::string& fileName);

} // namespace qw
