// The remap dialog's conversions, timed on a photograph-like 320 x 238
// source: every target type without dithering and with the widest kernel,
// and the brightness/contrast/saturation pass that precedes them. A
// conversion should take under 20 ms, so that the preview follows at once
// when its timer fires; the adjustment under 2 ms.

#include "convert/ColorAdjust.h"
#include "convert/RemapConversion.h"
#include "palette/AtariPalette.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace qw {
namespace {

// Smooth gradients with a little pattern: thousands of distinct colours, as
// in a scanned photograph.
ColorPicture PhotographLike()
{
    ColorPicture picture(320, 238);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int red = (x * 255 / 319 + (x * y) % 7) % 256;
            const int green = static_cast<int>(127.5 + 127.5 * std::sin(x / 23.0 + y / 31.0));
            const int blue = (y * 255 / 237 + (x ^ y) % 5) % 256;
            picture.set(x, y, MakeColor(red, green, blue));
        }
    }
    return picture;
}

void Remap(benchmark::State& state)
{
    static const Palette palette;
    static const ColorPicture source = PhotographLike();
    static const ColorList list = BuildColorList(source);
    RemapChoice choice = InitialRemapChoice();
    choice.Target = static_cast<RemapTarget>(state.range(0));
    choice.DitherItem = static_cast<int>(state.range(1));
    ResetFixedCells(choice);
    for (auto _ : state)
        benchmark::DoNotOptimize(RemapImage(choice, list, source, palette.AtariPalette));
    state.SetLabel(std::string(DitherItemNames[choice.DitherItem]));
}
// Targets MIC .. PZM, each with "None" (0) and "Jarvis, Judice, Ninke" (2).
BENCHMARK(Remap)->ArgsProduct({benchmark::CreateDenseRange(0, RemapTargetCount - 1, 1), {0, 2}})
    ->Unit(benchmark::kMillisecond);

// What opening a large photograph costs before the first conversion: its
// colour list and the adjusted part the conversion reads.
void OpenLargeSource(benchmark::State& state)
{
    QImage large(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x)
            line[x] = qRgb(x % 7, y % 5, (x + y) % 3); // 105 colours: the whole picture is read
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ColorListOfImage(large));
        benchmark::DoNotOptimize(ColorPictureFromImage(ApplyBCS(RemapSourcePart(large), 300, 40, 350)));
    }
}
BENCHMARK(OpenLargeSource)->Unit(benchmark::kMillisecond);

void AdjustSource(benchmark::State& state)
{
    const QImage source = ImageFromColorPicture(PhotographLike());
    for (auto _ : state)
        benchmark::DoNotOptimize(ApplyBCS(source, 300, 40, 350));
}
BENCHMARK(AdjustSource)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw

BENCHMARK_MAIN();
