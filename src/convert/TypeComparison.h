#pragma once

#include "convert/ColorAdjust.h"
#include "convert/RegisterSearch.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

namespace qw {

// The fit and adjustments a PC picture is converted with, as the remap
// dialog's controls hold them (track-bar positions, see ApplyBCS).
struct SourceAdjustments {
    SourceFit Fit = SourceFit::Fit;
    int Brightness = NeutralBrightness;
    int Contrast = NeutralContrast;
    int Saturation = NeutralSaturation;
};

// The adjusted source as the conversion to a type reads it: fitted to the
// type's picture, adjusted, with the part it covers.
struct AdjustedSource {
    ColorPicture Adjusted;
    QRect Covered;
};

AdjustedSource AdjustSource(const QImage& source, RemapTarget type, const SourceAdjustments& adjustments);

// A picture converted to one type with its registers chosen automatically,
// and how close it comes.
struct TypeTrial {
    RemapTarget Type = RemapTarget::Mic;
    int DitherItem = 0; // the item used, chosen when AutoDither was asked
    RegisterValues Registers;
    ColorPicture Shown; // the picture as the editor would show it, 320 wide
    QRect Covered;
    double PixelDifference = 0;   // MeanDeltaE over the covered area
    double ViewingDifference = 0; // ViewingDeltaE over the covered area
    double Seconds = 0;           // the time the trial took
};

TypeTrial TryType(const QImage& source, RemapTarget type, const SourceAdjustments& adjustments, int ditherItem,
                  const AtariColors& palette);

// Whether a trial looks closer than another: by the viewing difference,
// which judges dithered and plain pictures, and pictures of wide and narrow
// pixels, alike; the per-pixel difference breaks a tie.
bool LooksCloser(const TypeTrial& first, const TypeTrial& second);

// Trials of every type the remap dialog offers, several at once, closest
// first. Each trial is handed to `done` as it ends (from the thread that ran
// it), so that a view can show it at once.
std::vector<TypeTrial> CompareTypes(const QImage& source, const SourceAdjustments& adjustments, int ditherItem,
                                    const AtariColors& palette,
                                    const std::function<void(const TypeTrial&)>& done = {});

} // namespace qw
