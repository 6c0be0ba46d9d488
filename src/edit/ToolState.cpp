/*
 * A fixed table of the Tools window's buttons, in window order, with lookups by tool and by key
 * letter. Each lookup scans the table from the top and returns a pointer into it, or nullptr when
 * nothing matches.
 */
#include "edit/ToolState.h"

#include <array>
#include <cctype>

namespace qw {
namespace {

// Only tools 0 to 7 have an entry, so ToolButtonFor(FloatingPasteTool) returns nullptr.
const std::array Buttons = {
    ToolButtonSpec{"PaintBrush", BrushTool, 'P', 1,
                   "Paint Brush (P)|Paint Brush: Use to paint strokes on a raster layer."},
    ToolButtonSpec{"FillFlood", FillTool, 'F', 4, "Flood Fill Tool (F)|Flood Fill Tool: Use to fill an area with a color."},
    ToolButtonSpec{"Dropper", DropperTool, 'D', 2, "Dropper Tool (D)|Dropper Tool: Use to select active color."},
    ToolButtonSpec{"BLine", LineTool, 'L', 8, "Line (L)|Line"},
    ToolButtonSpec{"BCircle", CircleTool, 'C', 7, "Circle (C)|Circle"},
    ToolButtonSpec{"BEllipse", EllipseTool, 'E', 7, "Elipse (E)|Elipse"},
    ToolButtonSpec{"BRectangle", RectangleTool, 'R', 6, "Rectangle (R)|Rectangle"},
    ToolButtonSpec{"Selection", SelectionTool, 'S', 5,
                   "Selection Tool (S)|Selection Tool: Use to create selections of precise shapes."},
};

} // namespace

// The span views static storage and stays valid for the whole run.
std::span<const ToolButtonSpec> ToolButtons() { return Buttons; }

const ToolButtonSpec* ToolButtonFor(Tool tool)
{
    for (const ToolButtonSpec& button : Buttons)
        if (button.SelectsTool == tool)
            return &button;
    return nullptr;
}

const ToolButtonSpec* ToolButtonForKey(char key)
{
    // Upper-casing lets 'p' find the 'P' button; the unsigned char cast keeps toupper defined for
    // negative chars.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    for (const ToolButtonSpec& button : Buttons)
        if (button.Key == upper)
            return &button;
    return nullptr;
}

} // namespace qw
