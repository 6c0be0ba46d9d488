#pragma once

#include "convert/TargetColors.h"
#include "core/Canvas.h"
#include "core/PictureType.h"

#include <optional>
#include <string>

namespace qw {

// A picture written as another Atari type. Where that type's writer keeps
// the look of the picture (MIC into one layer of INP, INP as QWF), the file
// holds the writer's bytes; otherwise the pixel values would show other
// colours, so each pixel takes the nearest colour the type can show, on
// registers chosen as the remap's automatic choice chooses them (seeded with
// the picture's own where the two types lay them out alike), without
// dithering.
struct RetypedPicture {
    FileImage Bytes;
    bool MatchedByColor = false;
};
RetypedPicture RetypePicture(const Canvas& picture, PictureType target);

// The remap's type that makes pictures of a type: QWF is made as INP and MCP
// as RAW, whose registers they share. GR9, G11 and PLM have none.
std::optional<RemapTarget> RemapTypeFor(PictureType type);

// Writes a picture as a type through RetypePicture, under fileName with the
// type's extension. On success fileName holds the name used and Error is
// empty; otherwise Error says why and nothing is written.
struct WrittenCopy {
    std::string Error;
    bool MatchedByColor = false;
};
WrittenCopy WritePictureAs(const Canvas& picture, PictureType target, std::string& fileName);

// The line that tells the user a copy's colours were matched: "the colours
// were matched to those MIC can show".
std::string MatchedColorsNote(PictureType target);

} // namespace qw
