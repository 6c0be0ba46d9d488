#pragma once

#include "cli/CliEffect.h"
#include "cli/CliRemapOptions.h"
#include "core/Display.h"

#include <optional>
#include <string>
#include <vector>

namespace qw::cli {

enum class Command { Help, Info, Render, Values, Convert, Import, Effect };

// Black level, white level and saturation of the built-in palette's adjustment.
struct PaletteAdjustment {
    int BlackLevel = 0;
    int WhiteLevel = 0;
    int Saturation = 0;
};

// One call of the tool, checked for completeness but not against the files.
struct CliRequest {
    Command Action = Command::Help;
    std::vector<std::string> Inputs;
    std::optional<std::string> Output;       // -o: the one output file
    std::optional<std::string> TargetFormat; // --to: extension of a batch conversion, as typed
    std::optional<std::string> OutputFolder; // --output-dir: folder of a batch conversion
    std::optional<std::string> PalettePath;  // --palette
    std::optional<PaletteAdjustment> Adjustment;
    RemapSettings Remap; // how convert turns a PC picture into an Atari one
    bool IndexedPng = false; // --indexed: a .png output is the indexed export, not the render
    std::optional<EffectRequest> Effect; // the effect command's effect, applied before the output is written
    bool Quiet = false;      // --quiet: no notes about the outputs written, no progress
    std::optional<int> Jobs; // --jobs: pictures of a batch converted at once
    Display Shown = Display::Blend; // --display: how render shows the picture

    bool isBatch() const { return TargetFormat.has_value(); }
};

// The most pictures a batch converts at once: more only adds memory.
inline constexpr int MostJobs = 32;

// Either a request or the reason the arguments make none.
struct ParsedArguments {
    CliRequest Request;
    std::string Error;
};

// The arguments after the program name.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments);

extern const char* const UsageText;

} // namespace qw::cli
