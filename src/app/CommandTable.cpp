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
    CommandSpec{"FileNew", "&New", "Ctrl+N", -1, "New|Create a new file"},
    CommandSpec{"FileOpen", "&Open", "Ctrl+O", -1, "Open|Open a file"},
    CommandSpec{"FileClose", "&Close", "", -1, "Close|Close current file"},
    CommandSpec{"FileSave", "&Save", "Ctrl+S", -1, "Save|Save current file", false, false, Disabled},
    CommandSpec{"FileSaveAs", "Save &As...", "", -1, "Save As|Save current file with different name", false, false,
                Disabled},
    CommandSpec{"FileImport", "Import...", "", -1, ""},
    CommandSpec{"FileExportAs", "Export As...", "", -1, "", false, false, Disabled},
    CommandSpec{"FileExit", "E&xit", "", -1, "Exit|Exit application"},
    CommandSpec{"EditUndo", "&Undo", "Ctrl+Z", -1, "", false, false, Disabled},
    CommandSpec{"EditRedo", "&Redo", "Ctrl+Shift+Z", -1, "", false, false, Disabled},
    CommandSpec{"EditCut", "Cu&t", "Ctrl+X", CutCode, "Cut|Cuts the selection and puts it on the Clipboard"},
    CommandSpec{"EditCopy", "&Copy", "Ctrl+C", CopyCode, "Copy|Copies the selection and puts it on the Clipboard"},
    CommandSpec{"EditPaste", "&Paste", "Ctrl+V", PasteCode, "Paste|Inserts Clipboard contents"},
    CommandSpec{"EditSelectAll", "Select All", "Ctrl+A", SelectAllCode, ""},
    CommandSpec{"EditSelectNone", "Select None", "Ctrl+D", SelectNoneCode, ""},
    CommandSpec{"EditDelete", "Delete", "Ctrl+Del", DeleteCode, ""},
    CommandSpec{"ImageMirror", "Horizontal", "Shift+H", MirrorCode, ""},
    CommandSpec{"ImageFlip", "Vertical", "Shift+V", FlipCode, ""},
    CommandSpec{"EditPalette", "&Edit Palette...", "Shift+P", -1, ""},
    CommandSpec{"ImageInformation", "Information", "Shift+I", -1, ""},
    CommandSpec{"ViewGrid", "&Grid", "Ctrl+Alt+G", -1, "Grid", true, false, Disabled},
    CommandSpec{"ViewPaletteOptions", "&Palette...", "", -1, ""},
    CommandSpec{"ViewTools", "&Tools", "", -1, "", true, true},
    CommandSpec{"ViewPreview", "&Preview", "", -1, "", true, true},
    CommandSpec{"ViewPalettes", "&Palettes", "", -1, "", true, true},
    CommandSpec{"WindowCascade", "&Cascade", "", -1, "Cascade"},
    CommandSpec{"WindowTileHorizontal", "Tile &Horizontally", "", -1, "Tile Horizontally"},
    CommandSpec{"WindowTileVertical", "Tile &Vertically", "", -1, "Tile Vertically"},
    CommandSpec{"WindowMinimizeAll", "&Minimize All", "", -1, "Minimize All"},
    CommandSpec{"WindowArrangeAll", "&Arrange All", "", -1, "Arrange All"},
    CommandSpec{"HelpAbout", "&About...", "", -1, ""},
    CommandSpec{"fxRepeat", "Repeat", "Ctrl+F", -1, "", false, false, true, false},
};

std::vector<CommandSpec> MakeCommandList()
{
    std::vector<CommandSpec> list(FixedCommands.begin(), FixedCommands.end());
    for (const EffectSpec& effect : Effects()) {
        // Flip and Mirror are listed above, with their shortcuts.
        const auto listed = [&](const CommandSpec& command) { return std::strcmp(command.Name, effect.Action) == 0; };
        if (std::none_of(list.begin(), list.end(), listed))
            list.push_back(CommandSpec{effect.Action, effect.Caption, "", effect.Code, ""});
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
         {Item("ViewGrid"), Separator(),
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
