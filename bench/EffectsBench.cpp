// Every effect on whole pictures, the match back to the picture's colours and
// the painting through PlotPixel included: each should take under 50 ms, so
// that a command (and each preview of the parameter dialog) answers at once.
// RIP is the largest picture, 320 x 238 bitmap pixels with 144 colours and a
// pixel rule that reads and writes three columns per point; MIC and CIN are
// 320 x 192 with 4 and 64 colours. The pictures are patterned screen memory,
// the hard case for the match: after a blur nearly every column has a colour
// of its own. Each iteration starts from the same picture again; the copy
// takes a few hundredths of a millisecond.

#include "effects/Blur.h"
#include "effects/Distortions.h"
#include "effects/EffectPipeline.h"
#include "effects/Generators.h"
#include "support/TestPicture.h"

#include <benchmark/benchmark.h>

#include <string>

namespace qw {
namespace {

using test::RenderedPattern;
using test::TestPicture;

// The heaviest settings where a parameter changes the work: the widest blur,
// the finest marble and plasma, a turn that samples between pixels.
EffectParams HeaviestParams(const EffectSpec& effect)
{
    EffectParams params = effect.defaults();
    params.Seed = 1;
    switch (effect.Code) {
    case 31: params.set(RotationAngle, 45); break;
    case 35: params.set(PlasmaGraininess, 1000); break;
    case 36: params.set(GaussianBlurriness, 50); break;
    case 37: params.set(MarbleGraininess, 1000); break;
    default: break;
    }
    return params;
}

void RunEffect(benchmark::State& state, PictureType type, const EffectSpec* effect)
{
    TestPicture picture = RenderedPattern(type, {0x00, 0x36, 0x84, 0xCA, 0x1A, 0x5C, 0x98, 0xEE, 0x26},
                                          {0x00, 0x0E, 0x44, 0x72, 0xB4, 0xD8, 0x12, 0x3C, 0x68});
    const PictureBitmap original = picture.bitmap();
    const EffectParams params = HeaviestParams(*effect);
    for (auto _ : state) {
        picture.bitmap() = original;
        Selection selection;
        Canvas canvas = picture.canvas();
        ApplyEffect(canvas, *effect, params, selection);
        benchmark::DoNotOptimize(picture.bitmap().pixels().data());
    }
}

} // namespace
} // namespace qw

int main(int argc, char** argv)
{
    for (const qw::PictureType type : {qw::PictureType::Rip, qw::PictureType::Mic, qw::PictureType::Cin})
        for (const qw::EffectSpec& effect : qw::Effects())
            benchmark::RegisterBenchmark(
                (std::string(qw::KindOf(type).Name) + "/" + effect.cliName()).c_str(),
                [type, &effect](benchmark::State& state) { qw::RunEffect(state, type, &effect); })
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
