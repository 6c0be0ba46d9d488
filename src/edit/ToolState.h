#pragma once

#include <cstdint>
#include <span>

namespace qw {

// The tools of the editor, as CurrentTool holds them.
enum Tool : std::uint8_t {
    BrushTool = 0,
    FillTool = 1,
    DropperTool = 2,
    LineTool = 3,
    CircleTool = 4,
    EllipseTool = 5,
    RectangleTool = 6,
    SelectionTool = 7,
    FloatingPasteTool = 8, // entered by Paste; has no button
};

// A button of the Tools window: the tool it selects, its key letter in a
// document window and its cursor.
struct ToolButtonSpec {
    const char* Name;
    Tool SelectsTool;
    char Key;
    int Cursor; // 1 to 8
    const char* Hint; // "short|long"
};

// The buttons in the order they stand in the Tools window, top to bottom.
std::span<const ToolButtonSpec> ToolButtons();
const ToolButtonSpec* ToolButtonFor(Tool tool);
const ToolButtonSpec* ToolButtonForKey(char key); // either case

// The editing state all drawing, selection and effect commands consult; one
// for the whole program.
struct ToolState {
    std::uint8_t CurrentTool = BrushTool;
    bool ButtonDown = false;
    int BrushSize = 1; // 1 to 3, as the tool bar's Brush Size shows it
};

} // namespace qw
