#pragma once

#include "core/Canvas.h"

#include <string>

namespace qw {

// Re-encodes a picture into the screen memory without writing a file.
void EncodeScreenMemory(const Canvas& canvas, ScreenMemory& screen);

// The name a picture saved under fileName as a kind gets: the kind's extension.
std::string SavedFileName(const std::string& fileName, const PictureKind& as);

// The lines a file of a kind keeps of a picture: a file of one screen keeps
// every line of a picture of one screen (see IsOneScreenKind), unless its
// colours were matched (the match makes pictures of the kind's own lines);
// any other keeps the lines of its kind.
int LinesWritten(const DocumentRecord& doc, const PictureKind& as, bool matchedByColor);

// What a file that keeps fewer lines than the picture has does not keep:
// "INP files hold 200 lines: the last 40 of the picture's 240 are not kept".
std::string LinesKeptNote(const PictureKind& as, int kept, int lines);

// Encodes a picture with the writer of a kind and writes the file, first
// giving the name that writer's extension. On success fileName holds the
// name used and the result is empty; otherwise it says why.
std::string WritePicture(const Canvas& canvas, ScreenMemory& screen, const PictureKind& as, std::string& fileName);

} // namespace qw
