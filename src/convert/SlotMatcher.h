#pragma once

#include "convert/TargetColors.h"

#include <vector>

namespace qw {

// NearestTargetSlot for many colours against the same slots. Slots that
// share a colour are searched once, under the highest of them, which is the
// one the search answers among equal distances anyway; types fill most of
// their 256 slots with one filler, so this leaves few candidates.
class SlotMatcher {
public:
    explicit SlotMatcher(const TargetSlots& slotColors);

    int nearest(Color color) const;

private:
    // One array per channel so that the distance loop runs over plain ints.
    std::vector<int> red_, green_, blue_, slot_;
    mutable std::vector<int> distances_;
};

} // namespace qw
