#pragma once

#include "convert/Dithering.h"
#include "core/PictureBitmap.h"

#include <QRect>

#include <cmath>
#include <unordered_map>

namespace qw {

// How close a converted picture comes to its source, measured the same way
// everywhere: the automatic register choice, the command line's report and
// the comparisons of converters all use these.

// A colour in CIELAB, taken from sRGB with the D65 white: L* from 0 (black)
// to 100 (white), a* and b* the green-red and blue-yellow axes.
struct LabColor {
    float L = 0;
    float A = 0;
    float B = 0;
};

LabColor LabOf(Color color);

// An sRGB level (0 to 255) as linear light, 0 to 1; and CIELAB of a colour
// given in linear light, for colours that are mixes of others.
double LinearLevel(int level);
LabColor LabOfLinear(double red, double green, double blue);

// CIELAB of the colours met so far: pictures repeat their colours, and
// each conversion costs three cube roots.
class LabCache {
public:
    const LabColor& operator()(Color color);

private:
    std::unordered_map<Color, LabColor> labs_;
};

// The CIE76 colour difference: the plain distance of two colours in CIELAB.
// About 2.3 is the smallest difference an eye notices side by side. Inline:
// the register search takes millions of them.
inline float DeltaE(const LabColor& first, const LabColor& second)
{
    const float dl = first.L - second.L, da = first.A - second.A, db = first.B - second.B;
    return std::sqrt(dl * dl + da * da + db * db);
}

// The mean CIE76 difference between the pixels of two pictures over an area
// (the same coordinates in both); the area is cut to what both pictures
// have, and nothing left gives 0.
double MeanDeltaE(const ColorPicture& source, const ColorPicture& shown, const QRect& area);

// The colours an Atari picture's bitmap shows, to be measured against its source.
ColorPicture ShownColors(const PictureBitmap& bitmap);

// How far one picture's look is from another's: the mean difference of
// what their bitmaps show, from a row on, over the lines both have.
double LookDifference(const PictureBitmap& copy, const PictureBitmap& picture, int firstRow = 0);

} // namespace qw
