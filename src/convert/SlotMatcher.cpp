/*
 * Finds the nearest of 256 fixed slot colours for many colours in turn: the constructor keeps one
 * candidate per distinct colour, under its highest slot, in per-channel arrays, and nearest scans
 * those arrays by squared RGB distance.
 */
#include "convert/SlotMatcher.h"

#include <unordered_map>

namespace qw {

SlotMatcher::SlotMatcher(const TargetSlots& slotColors)
{
    // Later slots overwrite earlier ones, so each colour ends mapped to its last slot.
    std::unordered_map<Color, int> highestSlot;
    for (int n = 0; n < static_cast<int>(slotColors.size()); ++n)
        highestSlot[slotColors[n]] = n;
    // Candidates in ascending slot order, so that the last of equal distances
    // is the highest slot.
    for (int n = 0; n < static_cast<int>(slotColors.size()); ++n) {
        if (highestSlot[slotColors[n]] != n)
            continue;
        red_.push_back(RedOf(slotColors[n]));
        green_.push_back(GreenOf(slotColors[n]));
        blue_.push_back(BlueOf(slotColors[n]));
        slot_.push_back(n);
    }
    // Scratch space that every call to nearest writes, so one matcher must not answer on two
    // threads at once.
    distances_.resize(slot_.size());
}

int SlotMatcher::nearest(Color color) const
{
    const int red = RedOf(color), green = GreenOf(color), blue = BlueOf(color);
    const std::size_t count = slot_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int dr = red_[i] - red, dg = green_[i] - green, db = blue_[i] - blue;
        distances_[i] = dr * dr + dg * dg + db * db;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < count; ++i)
        if (distances_[i] <= distances_[best])
            best = i;
    return slot_[best];
}

} // namespace qw
