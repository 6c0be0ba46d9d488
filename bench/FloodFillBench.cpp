// The flood fill on the largest picture, 320 x 238 bitmap pixels (RIP, whose
// pixel rule reads and writes three columns per point): a fill of the whole
// picture should take under 3 ms, so that a click answers at once. The comb
// is the hard case for the tracing: 80 teeth joined by one row make the
// longest list of runs.

#include "edit/FillRegion.h"
#include "support/TestPicture.h"

#include <benchmark/benchmark.h>

namespace qw {
namespace {

using test::TestPicture;

// Every column holds value $11 and the fill paints $22, or the other way
// round on the next click, so that each fill changes the whole region.
void FillAll(TestPicture& picture, std::uint8_t value)
{
    for (int y = 0; y < picture.doc().Height; ++y)
        for (int x = 0; x < picture.doc().Width; ++x)
            picture.setValue(x, y, value);
}

void Alternate(DocumentRecord& doc, int click)
{
    doc.SelColumn = doc.SelRow = click % 2 == 0 ? 2 : 1;
    doc.Layer = 2;
}

void FillWholePicture(benchmark::State& state)
{
    TestPicture picture = TestPicture::New(PictureType::Rip);
    FillAll(picture, 0x11);
    int click = 0;
    for (auto _ : state) {
        Alternate(picture.doc(), click++);
        Canvas canvas = picture.canvas();
        FillRegion(canvas, {80, 119});
        benchmark::DoNotOptimize(picture.bitmap().pixels().data());
    }
}
BENCHMARK(FillWholePicture)->Unit(benchmark::kMillisecond);

// Teeth of one column with walls between, joined along the bottom row.
void FillComb(benchmark::State& state)
{
    TestPicture picture = TestPicture::New(PictureType::Inp);
    FillAll(picture, 0x11);
    const int height = picture.doc().Height;
    for (int x = 1; x < picture.doc().Width; x += 2)
        for (int y = 0; y + 1 < height; ++y)
            picture.setValue(x, y, 0x33);
    int click = 0;
    for (auto _ : state) {
        Alternate(picture.doc(), click++);
        Canvas canvas = picture.canvas();
        FillRegion(canvas, {0, 0});
        benchmark::DoNotOptimize(picture.bitmap().pixels().data());
    }
}
BENCHMARK(FillComb)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw

BENCHMARK_MAIN();
