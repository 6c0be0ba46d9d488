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
    CommandSpec{"FileNew1", "&New", "Ctrl+N", -1, "New|Create a new file"},
    CommandSpec{"FileOpen1", "&Open", "Ctrl+O", -1, "Open|Open a file"},
    CommandSpec{"FileClose1", "&Close", "", -1, "Close|Close current file"},
    CommandSpec{"FileSave1", "&Save", "Ctrl+S", -1, "Save|Save current file", false, false, Disabled},
    CommandSpec{"FileSaveAs1", "Save &As...", "", -1, "Save As|Save current file with different name", false, false,
                Disabled},
    CommandSpec{"FileImport1", "Import...", "", -1, ""},
    CommandSpec{"FileExportAs1", "Export As...", "", -1, "", false, false, Disabled},
    CommandSpec{"FileExit1", "E&xit", "", -1, "Exit|Exit application"},
    CommandSpec{"EditUndo1", "&Undo", "Ctrl+Z", -1, "", false, false, Disabled},
    CommandSpec{"EditRedo1", "&Redo", "Ctrl+Shift+Z", -1, "", false, false, Disabled},
    CommandSpec{"EditCut1", "Cu&t", "Ctrl+X", CutCode, "Cut|Cuts the selection and puts it on the Clipboard"},
    CommandSpec{"EditCopy1", "&Copy", "Ctrl+C", CopyCode, "Copy|Copies the selection and puts it on the Clipboard"},
    CommandSpec{"EditPaste1", "&Paste", "Ctrl+V", PasteCode, "Paste|Inserts Clipboard contents"},
    CommandSpec{"EditSelectAll1", "Select All", "Ctrl+A", SelectAllCode, ""},
    CommandSpec{"EditSelectNone1", "Select None", "Ctrl+D", SelectNoneCode, ""},
    CommandSpec{"EditDelete1", "Delete", "Ctrl+Del", DeleteCode, ""},
    CommandSpec{"ImageMirror", "Horizontal", "Shift+H", MirrorCode, ""},
    CommandSpec{"ImageFlip", "Vertical", "Shift+V", FlipCode, ""},
    CommandSpec{"EditPalette1", "&Edit Palette...", "Shift+P", -1, ""},
    CommandSpec{"CountImageColors1", "Information", "Shift+I", -1, ""},
    CommandSpec{"ViewGrid1", "&Grid", "Ctrl+Alt+G", -1, "Grid", true, false, Disabled},
    CommandSpec{"ViewPalette1", "&Palette...", "", -1, ""},
    CommandSpec{"ViewTools1", "&Tools", "", -1, "", true, true},
    CommandSpec{"ViewPreview1", "&Preview", "", -1, "", true, true},
    CommandSpec{"ViewPalettes1", "&Palettes", "", -1, "", true, true},
    CommandSpec{"WindowCascade1", "&Cascade", "", -1, "Cascade"},
    CommandSpec{"WindowTileHorizontal1", "Tile &Horizontally", "", -1, "Tile Horizontally"},
    CommandSpec{"WindowTileVertical1", "Tile &Vertically", "", -1, "Tile Vertically"},
    CommandSpec{"WindowMinimizeAll1", "&Minimize All", "", -1, "Minimize All"},
    CommandSpec{"WindowArrangeAll1", "&Arrange All", "", -1, "Arrange All"},
    CommandSpec{"HelpAbout1", "&About...", "", -1, ""},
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
         {Item("FileNew1"), Item("FileOpen1"), Item("FileClose1"), Item("FileSave1"), Item("FileSaveAs1"), Separator(),
          Item("FileImport1"), Item("FileExportAs1"), Separator(), Item("FileExit1")}},
        {"EditMenu", "&Edit",
         {Item("EditUndo1"), Item("EditRedo1"), Separator(), Item("EditCut1"), Item("EditCopy1"), Item("EditPaste1"),
          Separator(), Item("EditSelectAll1"), Item("EditSelectNone1"), Item("EditDelete1")}},
        {"ViewMenu", "&View",
         {Item("ViewGrid1"), Separator(),
          Submenu("Toolbars", {Item("ViewTools1"), Item("ViewPreview1"), Item("ViewPalettes1")}), Separator(),
          Item("ViewPalette1")}},
        {"ImageMenu", "&Image",
         {Submenu("Flip", {Item("ImageMirror"), Item("ImageFlip")}),
          Submenu("Rotate", {Item("ImageRotateLeft"), Item("ImageRotateRight"), Item("ImageRotateAngle")}),
          Separator(), Item("EditPalette1"), Item("CountImageColors1")}},
        {"WindowMenu", "&Window",
         {Item("WindowCascade1"), Item("WindowTileHorizontal1"), Item("WindowTileVertical1"),
          Item("WindowMinimizeAll1"), Item("WindowArrangeAll1")}},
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
        {"HelpMenu", "&Help", {Item("HelpAbout1")}},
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
