#pragma once

#include "core/PictureBitmap.h"
#include "core/CellMatcher.h"
#include "effects/EffectImage.h"
#include "effects/EffectParams.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qw {

struct Selection;

// The three kinds of work an effect command does.
// Most effects work on the selection's true colours: a is the working copy
// they leave their result in, b a second copy of the input that they may
// read, or use as scratch space.
using ColorRoutine = void (*)(EffectImage& a, EffectImage& b, const EffectParams& params);
// Darkness and Lighting turn each pixel value (cell for HIP) into another.
using ValueRoutine = std::uint8_t (*)(CellMatcher& matcher, std::uint8_t value);
// Flip and Mirror move whole bitmap pixels, pixel values included.
using PictureRoutine = void (*)(PictureBitmap& bitmap, Selection& selection);
using EffectRoutine = std::variant<ColorRoutine, ValueRoutine, PictureRoutine>;

enum class EffectMenu { Effects, Image };

// One effect command: its number, names, place in the
// menus, parameter dialog and routine. Menus, the parameter dialog, Repeat,
// the command line and the tests all read this one list.
struct EffectSpec {
    int Code;
    const char* Action;  // "fxBlur"
    const char* Caption; // "Blur"
    EffectMenu Menu;
    const char* Submenu; // "Filters"; nullptr for an item of the menu itself
    EffectRoutine Routine;
    const char* DialogTitle = nullptr;    // set for the effects with parameters
    EffectParameterList Parameters = {}; // the dialog's groups, declared beside the routine
    // Rotate Right (+1, clockwise) and Left (-1): the selection turns about its
    // centre by whole pixels, which needs a square working copy.
    int QuarterTurn = 0;

    bool hasDialog() const { return !Parameters.empty(); }

    // Every parameter at its starting value.
    EffectParams defaults() const;

    // The effect's name on the command line: the caption in lower case with
    // hyphens for spaces ("gaussian-blur").
    std::string cliName() const;
};

// Every effect command in the order of its code.
std::span<const EffectSpec> Effects();

const EffectSpec* FindEffect(int code);
const EffectSpec* FindEffectNamed(std::string_view cliName);

} // namespace qw
