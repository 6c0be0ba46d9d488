#pragma once

#include "core/ScreenMemory.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace qw::test {

// Where a run of file bytes lands in screen memory.
struct Span {
    std::size_t FileOffset;
    int Layer; // 1 or 2
    int LayerOffset;
    int Count;
};

struct Layers {
    ScreenBuffer First{};
    ScreenBuffer Second{};

    ScreenBuffer& operator[](int layer) { return layer == 1 ? First : Second; }
};

// The screen memory a reader should make of a file laid out in spans: bytes
// past the file's end stay zero.
inline Layers ExpectedLayers(const std::vector<Span>& spans, const Bytes& file)
{
    Layers layers;
    for (const Span& span : spans)
        for (int i = 0; i < span.Count && span.FileOffset + i < file.size(); ++i)
            layers[span.Layer][span.LayerOffset + i] = file[span.FileOffset + i];
    return layers;
}

inline ::testing::AssertionResult SameLayers(const Layers& expected, const ScreenMemory& actual)
{
    for (int layer : {1, 2}) {
        const ScreenBuffer& want = layer == 1 ? expected.First : expected.Second;
        const ScreenBuffer& got = layer == 1 ? actual.LayerData1 : actual.LayerData2;
        const auto [w, g] = std::mismatch(want.begin(), want.end(), got.begin());
        if (w != want.end()) {
            std::ostringstream text;
            text << "layer " << layer << " byte " << (w - want.begin()) << ": expected " << int(*w) << ", got "
                 << int(*g);
            return ::testing::AssertionFailure() << text.str();
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace qw::test
