#pragma once

#include "cli/CliRemap.h"
#include "cli/CliRemapOptions.h"
#include "convert/TargetColors.h"
#include "document/AppState.h"
#include "document/DocumentOpener.h"

#include <memory>
#include <optional>
#include <string>

namespace qw::cli {

// A picture with an application state of its own, so that what one file
// leaves behind (the New Image choice, the document table, the screen memory)
// never reaches the next.
struct CliPicture {
    std::unique_ptr<AppState> State;
    OpenedPicture Opened;
    // For a converted PC picture with --report: how far the picture as shown
    // lies from the source.
    std::optional<Differences> Difference;

    AppState& state() { return *State; }
    Canvas canvas() { return State->canvas(Opened.Prepared.Index, *Opened.Bitmap); }
    const DocumentRecord& record() const { return State->active(); }
    const PictureBitmap& bitmap() const { return *Opened.Bitmap; }
};

// A reader's message about a file as one line with the file's name in
// front, unless the message names the file already.
std::string NamingFile(const std::string& fileName, const std::string& message);

// The roads a file takes to become a picture. Each returns an empty string
// on success, otherwise one line that names the file and the reason.

// Opens an Atari picture as the editor does right after its start. A PC
// picture is refused: it needs a target type, which only convert knows.
std::string OpenAsAtStart(const Palette& palette, const std::string& fileName, CliPicture& picture);

// Converts a PC picture to the target type as the remap dialog does.
std::string OpenThroughRemap(const Palette& palette, const std::string& fileName, RemapTarget target,
                             const RemapSettings& settings, CliPicture& picture);

// Takes an indexed BMP, GIF or PNG picture as the Import command does.
std::string OpenImported(const Palette& palette, const std::string& fileName, CliPicture& picture);

} // namespace qw::cli
