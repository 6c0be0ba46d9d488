#pragma once

#include "edit/PictureTool.h"
#include "edit/Selection.h"
#include "edit/ToolState.h"

#include <array>
#include <memory>

namespace qw {

// The tools of one document, one object for every tool value, so that each
// event goes to the tool CurrentTool names at that moment, also when a
// command (Paste, placing a paste) has just changed it.
class PictureTools {
public:
    PictureTools(ToolState& tools, Selection& selection);

    PictureTool& current();

private:
    ToolState& tools_;
    std::array<std::unique_ptr<PictureTool>, FloatingPasteTool + 1> byValue_;
};

} // namespace qw
