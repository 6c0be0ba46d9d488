/*
 * Converts one PC picture to each remap type and ranks the results by how close they look. TryType
 * fits and adjusts the source for the type, then chooses the dither item and registers. It remaps
 * with the type's slots and measures the shown picture against the adjusted source over the
 * covered area. CompareTypes runs TryType for all eight types on a small pool of threads and sorts
 * the trials with LooksCloser.
 */
#include "convert/TypeComparison.h"

#include "convert/ColorDifference.h"
#include "convert/ConversionSample.h"
#include "convert/ViewingDifference.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace qw {

AdjustedSource AdjustSource(const QImage& source, RemapTarget type, const SourceAdjustments& adjustments)
{
    const FittedSource fitted = RemapSourcePart(source, adjustments.Fit, type);
    return {ColorPictureFromImage(
                ApplyBCS(fitted.Picture, adjustments.Brightness, adjustments.Contrast, adjustments.Saturation)),
            fitted.Covered};
}

TypeTrial TryType(const QImage& source, RemapTarget type, const SourceAdjustments& adjustments, int ditherItem,
                  const AtariColors& palette)
{
    const auto start = std::chrono::steady_clock::now();
    const AdjustedSource adjusted = AdjustSource(source, type, adjustments);
    // The first colours are weighed too, as the dialog and the command line
    // weigh them.
    const RegisterValues first = StartRegisters(type, ColorListOfImage(source), palette);
    const DitheredRegisters chosen =
        ChooseDitherAndRegisters({type, ditherItem, {}, {}, {first}}, adjusted.Adjusted, adjusted.Covered, palette);

    TypeTrial trial;
    trial.Type = type;
    trial.DitherItem = chosen.DitherItem;
    trial.Registers = chosen.Registers;
    trial.Covered = adjusted.Covered;
    // Remapping again with the chosen registers gives the picture that both differences are
    // measured on.
    trial.Shown = ShownPicture(RemapWithSlots(type, chosen.DitherItem, TargetColors(type, chosen.Registers, palette),
                                              adjusted.Adjusted, adjusted.Covered));
    trial.PixelDifference = MeanDeltaE(adjusted.Adjusted, trial.Shown, adjusted.Covered);
    trial.ViewingDifference = ViewingDeltaE(adjusted.Adjusted, trial.Shown, adjusted.Covered);
    // The time covers fitting, the register search and the remap as well as both measurements.
    trial.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return trial;
}

bool LooksCloser(const TypeTrial& first, const TypeTrial& second)
{
    // The doubles are compared exactly, so the pixel difference decides only when the viewing
    // differences are identical.
    if (first.ViewingDifference != second.ViewingDifference)
        return first.ViewingDifference < second.ViewingDifference;
    return first.PixelDifference < second.PixelDifference;
}

std::vector<TypeTrial> CompareTypes(const QImage& source, const SourceAdjustments& adjustments, int ditherItem,
                                    const AtariColors& palette, const std::function<void(const TypeTrial&)>& done)
{
    std::vector<TypeTrial> trials(RemapTargetCount);
    // Each thread takes the next type still to try; the slow types (the
    // two-layer ones with registers to choose) come first, so that the last
    // ones to start are quick.
    constexpr RemapTarget SlowestFirst[RemapTargetCount] = {RemapTarget::Cin, RemapTarget::Rip, RemapTarget::Raw,
                                                            RemapTarget::Inp, RemapTarget::G10, RemapTarget::Mic,
                                                            RemapTarget::Hip, RemapTarget::Pzm};
    std::atomic<int> next = 0;
    const auto work = [&] {
        // next++ hands each index out once, so only one thread writes each trial; `done` may run
        // on several threads at once.
        for (int i = next++; i < RemapTargetCount; i = next++) {
            trials[static_cast<std::size_t>(i)] = TryType(source, SlowestFirst[i], adjustments, ditherItem, palette);
            if (done)
                done(trials[static_cast<std::size_t>(i)]);
        }
    };
    // One thread per core up to eight, counting the calling thread: e.g. 4 cores give 3 helpers,
    // 16 cores give 7, and an unknown count (0) gives none.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(RemapTargetCount)) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t)
        threads.emplace_back(work);
    // The calling thread works too, so every type is tried even without helpers.
    work();
    for (std::thread& thread : threads)
        thread.join();
    // The sort is stable, so trials that compare equal keep their SlowestFirst order.
    std::stable_sort(trials.begin(), trials.end(), LooksCloser);
    return trials;
}

} // namespace qw
