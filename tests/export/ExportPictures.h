#pragma once

// Pictures for the export tests and benchmarks.
#include "support/TestPicture.h"

#include <algorithm>

namespace qw::test {

// A picture of a kind as a reader shows it: patterned screen memory rendered
// with the given registers, so its pixel values follow the kind's structure.
inline TestPicture RenderedPattern(PictureType type, const std::vector<std::uint8_t>& colors1 = {},
                                   const std::vector<std::uint8_t>& colors2 = {})
{
    TestPicture picture = TestPicture::New(type);
    std::copy(colors1.begin(), colors1.end(), picture.doc().Colors1.begin());
    std::copy(colors2.begin(), colors2.end(), picture.doc().Colors2.begin());
    const Bytes first = PatternBytes(ScreenMemorySize, 3);
    const Bytes second = PatternBytes(ScreenMemorySize, 4);
    std::copy(first.begin(), first.end(), picture.state.Screen.LayerData1.begin());
    std::copy(second.begin(), second.end(), picture.state.Screen.LayerData2.begin());
    picture.render();
    return picture;
}

} // namespace qw::test
