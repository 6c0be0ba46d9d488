#pragma once

#include <string>
#include <vector>

namespace qw {

// What the editor is asked to do by its arguments. Help and version are
// answered before any window system is touched, so they work anywhere.
struct EditorArguments {
    enum class Action { Run, Help, Version, Misuse };
    Action Request = Action::Run;
    std::vector<std::string> Files; // opened one after the other, as File > Open does
    std::string Error;              // for Misuse: what was wrong
};

EditorArguments ParseEditorArguments(const std::vector<std::string>& arguments);

extern const char* const EditorUsageText;

} // namespace qw
