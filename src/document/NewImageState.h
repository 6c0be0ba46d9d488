#pragma once

#include "core/PictureType.h"

#include <optional>
#include <string>
#include <vector>

namespace qw {

// The choice the New Image dialog holds: interlaced or not and an item of
// the colour-depth list for each. It remembers the kind of the last document
// created or opened and gives the defaults of the next one.
struct NewImageState {
    bool Interlace = true;
    int InterlacedItem = 3; // "64 Colors": the first New of a run proposes a CIN picture
    int PlainItem = 0;      // "4 Colors"
    // The lines of a new MIC picture: the standard 192, or 240, as many as
    // the machine's display shows. Other kinds have their own.
    int MicLines = 192;
};

// The lines a MIC picture may be created with.
inline constexpr int NewMicLineChoices[] = {192, 240};

// What the dialog shows for its current choice.
struct NewImageStatus {
    int Width = 160;
    int Height = 192;
    std::optional<std::string> FileFormat; // unset when no item is chosen
    int Memory = 0;                        // bytes of a file of that kind
};

NewImageStatus Status(const NewImageState& state);

// The items of one of the dialog's lists, in order: "9 Colors" ...
std::vector<std::string> NewImageItems(bool interlaced);

// The kind the driver creates for the dialog's choice (mic when no item is chosen).
PictureType SelectedType(const NewImageState& state);

// The lines of the picture the driver creates for the dialog's choice.
int SelectedLines(const NewImageState& state);

// Puts the dialog into the state describing a kind; values from 14 on change nothing.
void SetNewImageType(NewImageState& state, PictureType type);

} // namespace qw
