#include "app/CommandTable.h"

#include "effects/EffectTable.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qw {
namespace {

constexpr bool Disabled = false;

// The commands of the editor itself; the effects follow from their own table.
const std::array FixedCommands = {
    CommandSpec{"FileNew", "&New", "Ctrl+N", "New|Create a new file"},
    CommandSpec{"FileOpen", "&Open", "Ctrl+O", "Open|Open a file"},
    CommandSpec{"FileClose", "&Close", "", "Close|Close current file"},
    CommandSpec{"FileSave", "&Save", "Ctrl+S", "Save|Save current file", false, false, Disabled},
    CommandSpec{"FileSaveAs", "Save &As...", "", "Save As|Save current file with different name", false, false,
                Disabled},
    CommandSpec{"FileImport", "Import...", "", ""},
    CommandSpec{"FileExportAs", "Export As...", "", "", false, false, Disabled},
    CommandSpec{"FileExit", "E&xit", "", "Exit|Exit application"},
    CommandSpec{"EditUndo", "&Undo", "Ctrl+Z", "", false, false, Disabled},
    CommandSpec{"EditRedo", "&Redo", "Ctrl+Shift+Z", "", false, false, Disabled},
    CommandSpec{"EditCut", "Cu&t", "Ctrl+X", "Cut|Cuts the selection and puts it on the Clipboard"},
    CommandSpec{"EditCopy", "&Copy", "Ctrl+C", "Copy|Copies the selection and puts it on the Clipboard"},
    CommandSpec{"EditPaste", "&Paste", "Ctrl+V", "Paste|Inserts Clipboard contents"},
    CommandSpec{"EditSelectAll", "Select All", "Ctrl+A", ""},
    CommandSpec{"EditSelectNone", "Select None", "Ctrl+D", ""},
    CommandSpec{"EditDelete", "Delete", "Ctrl+Del", ""},
    CommandSpec{"ImageMirror", "Horizontal", "Shift+H", ""},
    CommandSpec{"ImageFlip", "Vertical", "Shift+V", ""},
    CommandSpec{"EditPalette", "&Edit Palette...", "Shift+P", ""},
    CommandSpec{"ImageInformation", "Information", "Shift+I", ""},
    CommandSpec{"ViewGrid", "&Grid", "Ctrl+Alt+G", "Grid", true, false, Disabled},
    // One of the three is checked: MainWindowView makes them exclusive.
    CommandSpec{"ViewDisplayBlend", "&Blend", "", "Blend|Each pixel's two layers mixed half and half", true, true},
    CommandSpec{"ViewDisplayMachine", "&Machine", "", "Machine|The two frames as the Atari draws them, averaged",
                true},
    CommandSpec{"ViewDisplayPal", "&PAL", "",
                "PAL|The Atari's frames through a PAL television's colour blending of adjacent lines", true},
    CommandSpec{"ViewPaletteOptions", "&Palette...", "", ""},
    CommandSpec{"ViewTools", "&Tools", "", "", true, true},
    CommandSpec{"ViewPreview", "&Preview", "", "", true, true},
    CommandSpec{"ViewPalettes", "&Palettes", "", "", true, true},
    CommandSpec{"WindowCascade", "&Cascade", "", "Cascade"},
    CommandSpec{"WindowTileHorizontal", "Tile &Horizontally", "", "Tile Horizontally"},
    CommandSpec{"WindowTileVertical", "Tile &Vertically", "", "Tile Vertically"},
    CommandSpec{"WindowMinimizeAll", "&Minimize All", "", "Minimize All"},
    CommandSpec{"WindowArrangeAll", "&Arrange All", "", "Arrange All"},
    CommandSpec{"HelpAbout", "&About...", "", ""},
    CommandSpec{"fxRepeat", "Repeat", "Ctrl+F", "", false, false, true, false},
};

std::vector<CommandSpec> MakeCommandList()
{
    std::vector<CommandSpec> list(FixedCommands.begin(), FixedCommands.end());
    for (const EffectSpec& effect : Effects()) {
        // Flip and Mirror are listed above, with their shortcuts.
        const auto listed = [&](const CommandSpec& command) { return std::strcmp(command.Name, effect.Action) == 0; };
        if (std::none_of(list.begin(), list.end(), listed))
            list.push_back(CommandSpec{effect.Action, effect.Caption, "", ""});
    }
    return list;
}

const std::vector<CommandSpec>& CommandList()
{
    static const std::vector<CommandSpec> list = MakeCommandList();
    return list;
}

MenuEntry Item(const char* name) { return MenuEntry{name, nullptr, {}}; }
MenuEntry Separator() { return Item("-"); }
MenuEntry Submenu(const char* title, std::vector<MenuEntry> entries) { return MenuEntry{nullptr, title, std::move(entries)}; }

std::vector<MenuSpec> MakeMainMenu()
{
    return {
        {"FileMenu", "&File",
         {Item("FileNew"), Item("FileOpen"), Item("FileClose"), Item("FileSave"), Item("FileSaveAs"), Separator(),
          Item("FileImport"), Item("FileExportAs"), Separator(), Item("FileExit")}},
        {"EditMenu", "&Edit",
         {Item("EditUndo"), Item("EditRedo"), Separator(), Item("EditCut"), Item("EditCopy"), Item("EditPaste"),
          Separator(), Item("EditSelectAll"), Item("EditSelectNone"), Item("EditDelete")}},
        {"ViewMenu", "&View",
         {Item("ViewGrid"),
          Submenu("Display", {Item("ViewDisplayBlend"), Item("ViewDisplayMachine"), Item("ViewDisplayPal")}),
          Separator(),
          Submenu("Toolbars", {Item("ViewTools"), Item("ViewPreview"), Item("ViewPalettes")}), Separator(),
          Item("ViewPaletteOptions")}},
        {"ImageMenu", "&Image",
         {Submenu("Flip", {Item("ImageMirror"), Item("ImageFlip")}),
          Submenu("Rotate", {Item("ImageRotateLeft"), Item("ImageRotateRight"), Item("ImageRotateAngle")}),
          Separator(), Item("EditPalette"), Item("ImageInformation")}},
        {"WindowMenu", "&Window",
         {Item("WindowCascade"), Item("WindowTileHorizontal"), Item("WindowTileVertical"),
          Item("WindowMinimizeAll"), Item("WindowArrangeAll")}},
        {"EffectsMenu", "Effects",
         {Item("fxRepeat"),
          Submenu("Filters",
                  {Item("fxSoftenMore"), Item("fxSoftenLess"), Item("fxEdgeMore"), Item("fxEdgeLess"),
                   Item("fxBossMore"), Item("fxBossLess"), Item("fxClassicEmboss"), Item("fxHiPass"),
                   Item("fxSharpen"), Item("fxLaplace"), Item("fxBlur"), Item("fxFindEdges"),
                   Item("fxGaussianSoft"), Item("fxGaussianBlur")}),
          Submenu("Distortions",
                  {Item("fxSineB"), Item("fxTwist"), Item("fxFishEye"), Item("fxConcRects"), Item("fxMosaic"),
                   Item("fxCircleMosaic"), Item("fxColorNoise"), Item("fxSpray"), Item("fxMarble")}),
          Submenu("Color", {Item("fxLighting"), Item("fxDarkness"), Item("fxNegative")}),
          Submenu("Gradient", {Item("fxRadial1"), Item("fxRadial2"), Item("fxVertCenter"), Item("fxHorizCenter"),
                               Item("fxRectangle"), Item("fxElliptic")}),
          Item("fxCloud"), Item("fxMandel")}},
        {"HelpMenu", "&Help", {Item("HelpAbout")}},
    };
}

} // namespace

std::span<const CommandSpec> Commands() { return CommandList(); }

const CommandSpec* FindCommand(const char* name)
{
    for (const CommandSpec& command : CommandList())
        if (std::strcmp(command.Name, name) == 0)
            return &command;
    return nullptr;
}

const std::vector<MenuSpec>& MainMenu()
{
    static const std::vector<MenuSpec> menu = MakeMainMenu();
    return menu;
}

} // namespace qw
