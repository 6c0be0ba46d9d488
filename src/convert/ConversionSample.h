#pragma once

#include "convert/ColorDifference.h"
#include "convert/RemapConversion.h"

#include <QRect>

#include <vector>

namespace qw {

// The adjusted source as the conversion of one type sees it, boiled down for
// quick trials of register values.
//
// The conversion matches each picture column by a colour (the type's mix of
// PC pixels) against the slots; columns matched by nearly the same colour
// make one match, so that a trial matches a few thousand colours rather
// than tens of thousands of columns.
//
// The picture then shows each column in the colour of a slot whose number
// takes its high nibble (the second layer's colour) from one column's match
// and its low nibble (the first layer's) from another's: from its own match,
// except where a layer's pixels are two columns wide. CIN's second layer
// takes its colour from the even column of each pair; RIP's first layer
// sits one column right of its second, so the first column of a pair shows
// the first layer of the pair before (black at the left edge). Columns
// with the same two matches that show alike make one unit.

inline constexpr int NoMatch = -1; // a nibble that is always 0

struct SampleMatch {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

struct SampleUnit {
    int HighMatch = 0;       // the match whose slot gives the shown slot's high nibble
    int LowMatch = 0;        // and the one that gives its low nibble, or NoMatch
    LabColor Target;         // the mean colour of the PC pixels the unit stands for
    float Weight = 0;        // how many PC pixels that is
};

struct ConversionSample {
    std::vector<SampleMatch> Matches;
    std::vector<SampleUnit> Units;
};

// The sample of the adjusted source with its margin, cut at the type's
// lines. The margin counts as black pixels, as the source preview shows
// it: the conversion shows there the slot it matches black to, so the
// search weighs how dark the registers let the margin be.
ConversionSample SampleConversion(RemapTarget type, const ColorPicture& adjusted, const QRect& covered);

// The picture as the editor shows a conversion's result, as the sample's
// units describe it: each column in the colour of the slot whose nibbles
// come from the slots matched in its row, the slot numbers being those the
// hand-over bitmap records (the lowest slot of each colour). HIP's colour
// pairs are not described: its picture is taken as the preview shows it.
ColorPicture ShownPicture(const RemapOutput& output);

} // namespace qw
