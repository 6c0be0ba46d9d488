#pragma once

#include <span>
#include <vector>

namespace qw {

// One command of the editor: what its menu item and tool-bar button show.
struct CommandSpec {
    const char* Name;     // action name, e.g. "FileNew"
    const char* Caption;  // with its & accelerator
    const char* Shortcut; // in the portable text of key sequences, or ""
    const char* Hint;     // "short|long", or ""
    bool Checkable = false;
    bool InitiallyChecked = false;
    bool InitiallyEnabled = true;
    bool InitiallyVisible = true;
};

std::span<const CommandSpec> Commands();
const CommandSpec* FindCommand(const char* name);

// The main menu: each entry is an action name, "-" for a separator, or a
// submenu.
struct MenuEntry {
    const char* Name = nullptr; // action name or "-"; null for a submenu
    const char* SubmenuTitle = nullptr;
    std::vector<MenuEntry> Submenu;
};

struct MenuSpec {
    const char* ObjectName; // how the code finds the menu, e.g. "EditMenu"
    const char* Title;
    std::vector<MenuEntry> Entries;
};

const std::vector<MenuSpec>& MainMenu();

} // namespace qw
