#pragma once

#include <QImage>
#include <QRect>

#include <array>

namespace qw {

// How a PC picture is brought to the size of the Atari picture before its
// colours are converted: cut at the picture's size from its top left corner
// (as the Remap Colors dialog always did), scaled whole into the picture
// with its proportions kept and a margin around, or scaled to fill the
// picture with what overflows cut off evenly on both sides.
enum class SourceFit { Crop, Fit, Fill };
inline constexpr std::array<const char*, 3> SourceFitNames = {"Crop", "Fit", "Fill"};

// Where a source lands in the picture.
struct FitPlacement {
    QSize Scaled;   // the size the source is scaled to; its own size when cropped
    QPoint Offset;  // where the scaled source's top left corner lands (negative where it overflows)
    QRect Covered;  // the part of the picture that shows the source
};

// The placement of a source of the given size in a picture of the given
// size. A fitted source starts on a multiple of four PC pixels, so that the
// pixel pairs and groups the conversion reads lie wholly in the source.
FitPlacement PlaceSource(QSize source, QSize picture, SourceFit fit);

// A source as the conversion reads it: the placed picture (opaque) and the
// part of it the source covers. The rest is the margin, which the
// conversion gives slot 0's colour.
struct FittedSource {
    QImage Picture;
    QRect Covered;
};

// The source placed in a picture of the given size: cropped, the picture is
// only the part of the source that lies inside; fitted or filled, it is the
// whole picture. Shrinking averages the source's pixels over each new
// pixel's area, so that fine detail becomes its mean colour, not noise.
FittedSource FitSource(const QImage& source, SourceFit fit, QSize picture);

} // namespace qw
