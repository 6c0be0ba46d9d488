#pragma once

#include "convert/RemapConversion.h"

#include <vector>

namespace qw {

// The automatic choice of a type's registers: the values with which the
// converted picture comes as close to the adjusted source as the search can
// bring it, by the mean CIE76 difference of the picture as it is shown
// (two-layer types blend their registers, so the registers are chosen, not
// the slots). Any Atari colour a register may hold and the editor keeps
// (KeptRegisterValues) is tried, not only the colours of the source. A
// fitted source's margin counts as black pixels: the conversion shows it in
// the darkest colour the registers give, which the search thus weighs.
//
// How: the source is boiled down to a sample (ConversionSample), which also
// models how the editor shows the layers of CIN and RIP. The k-means
// registers are the start (and, for the two-layer types, also the best
// order of them and the clustering of a more vivid source); from each, every
// free register in turn takes the value that brings the sample closest, and
// the rounds repeat until no register changes. Last, the conversion itself,
// with the dither chosen, decides among the results, the plain clustering
// and the caller's own registers, none of which thus beats the choice. The
// same source always gives the same registers.
// A dither item that stands for "whichever looks closest": every item is
// tried, and the one whose conversion is nearest from a viewing distance kept.
inline constexpr int AutoDither = -1;

struct RegisterSearch {
    RemapTarget Target = RemapTarget::Mic;
    int DitherItem = 0; // or AutoDither for ChooseDitherAndRegisters
    // Cells whose colour is given (bit 0 is cleared except in G10); the search
    // chooses only the others.
    RegisterOverrides PinnedFirst{};
    RegisterOverrides PinnedSecond{};
    // Registers the caller has already, such as the remap dialog's start
    // state: the conversion weighs them with the search's results, so that
    // the choice never comes out farther from the source than they do. The
    // pinned cells apply to them too; a set with a colour the editor would
    // not keep (KeptRegisterValues) is left out.
    std::vector<RegisterValues> AlsoTry{};
};

// The registers for the adjusted source as the fit placed it (the covered
// area shows the source). Cells the type keeps black stay 0; a type without
// registers to choose (HIP, PZM) gives all zeroes.
RegisterValues ChooseRegisters(const RegisterSearch& search, const ColorPicture& adjusted, const QRect& covered,
                               const AtariColors& palette);

// How far the picture as the editor shows the conversion with these
// registers (ShownPicture) is from the adjusted source, its margin counted
// as black pixels, as the final decision judges it: without dithering pixel by pixel
// (MeanDeltaE); with a dither as seen from a viewing distance
// (ViewingDeltaE), which sees a dither pattern as the colour it makes.
double ConversionDifference(RemapTarget type, int ditherItem, const RegisterValues& registers,
                            const ColorPicture& adjusted, const QRect& covered, const AtariColors& palette);

// The registers the final decision chooses among: the clustering's, the
// descents' and the caller's own (AlsoTry), each once, the clustering's first.
std::vector<RegisterValues> RegisterCandidates(const RegisterSearch& search, const ColorPicture& adjusted,
                                               const QRect& covered, const AtariColors& palette);

struct DitheredRegisters {
    int DitherItem = 0;
    RegisterValues Registers;
};

// The dither item and registers, of those given, whose conversion comes
// closest to the adjusted source: judged as ConversionDifference does when
// there is one dither item, and from a viewing distance when there are
// several, so that dithering and not dithering are weighed alike. The first
// of equals wins.
DitheredRegisters BestConversion(RemapTarget type, const std::vector<int>& ditherItems,
                                 const std::vector<RegisterValues>& candidates, const ColorPicture& adjusted,
                                 const QRect& covered, const AtariColors& palette);

// "None" and every dither kernel, in the order of DitherItemNames.
std::vector<int> EveryDitherItem();

// The registers ChooseRegisters gives with the search's dither item, or with
// AutoDither the dither item and registers that BestConversion finds among
// every item and the candidates.
DitheredRegisters ChooseDitherAndRegisters(const RegisterSearch& search, const ColorPicture& adjusted,
                                           const QRect& covered, const AtariColors& palette);

} // namespace qw
