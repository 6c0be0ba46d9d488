#pragma once

#include "convert/ColorDifference.h"
#include "convert/Dithering.h"

#include <QRect>

#include <vector>

namespace qw {

// How different two pictures look from a normal viewing distance, where the
// eye no longer tells neighbouring pixels apart: both are blurred as the eye
// blurs them, then compared by the mean CIE76 difference. A dither pattern
// and the flat colour it stands for come out close here, while the
// per-pixel mean (MeanDeltaE) counts every dot of the pattern against it.
//
// The blur is the usual simplification of spatial CIELAB: a Gaussian in
// linear light, since the eye averages light, not sRGB levels. Its standard
// deviation is one picture column of the 160-column modes (two pixels of
// the 320-wide pictures) across, and as long down: the rows of a 4:3 screen
// are 1.2 times taller than a pixel of the 320-wide picture is wide. At that
// size the finest patterns an Atari picture can make, a one-column, one-row
// checkerboard, blur to within a fraction of one ΔE of their average, while
// features two or three columns wide still count.
//
// Only the area is measured, and the blur reads nothing outside it (the
// weights are taken over the pixels inside), so a margin does not bleed into
// the picture. The area is cut to what both pictures have; nothing left gives 0.
double ViewingDeltaE(const ColorPicture& source, const ColorPicture& shown, const QRect& area);

// A source as seen from the viewing distance, over an area, for measuring
// several pictures against it (each candidate of a search) without blurring
// it again each time. Measures as ViewingDeltaE does.
class ViewedSource {
public:
    ViewedSource(const ColorPicture& source, const QRect& area);

    double differenceFrom(const ColorPicture& shown) const;

private:
    const ColorPicture& source_;
    QRect area_; // cut to the source
    std::vector<LabColor> seen_;
};

} // namespace qw
