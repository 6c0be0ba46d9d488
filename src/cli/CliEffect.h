#pragma once

#include "cli/CliOpening.h"
#include "effects/EffectTable.h"

#include <QRect>

#include <optional>
#include <string>

namespace qw::cli {

// What the effect command applies: the effect, its parameters and seed, and
// the rectangle it acts on (picture columns and rows), or the whole picture.
struct EffectRequest {
    const EffectSpec* Effect = nullptr;
    EffectParams Params;
    std::optional<QRect> Area;
};

// The effect command's options as typed, before their values are checked.
struct EffectOptionTexts {
    std::optional<std::string> Seed; // --seed
    std::optional<std::string> Rect; // --rect

    bool any() const { return Seed || Rect; }
};

// Where the value of an effect option goes, or nullptr when the name is no
// effect option.
std::optional<std::string>* EffectOptionSlot(EffectOptionTexts& texts, const std::string& name);

// Reads "NAME[:P1[,P2[,P3[,P4]]]]" and the options into a request; parameters
// left out keep their defaults. Empty on success, otherwise what is wrong.
std::string ParseEffectRequest(const std::string& effect, const EffectOptionTexts& options, EffectRequest& request);

// Applies the effect to an opened picture as the editor's command does with
// the rectangle selected (snapped to whole Atari pixels as the selection
// tool snaps it) or with nothing selected. Empty on success, otherwise the
// reason.
std::string ApplyEffectRequest(const EffectRequest& request, CliPicture& picture);

// The list of effects with their parameters, ranges and defaults for --help.
std::string EffectHelpText();

} // namespace qw::cli
