// The automatic register choice and the comparison of types on photographs.
// The benchmarks time the search for every type with registers to choose,
// without dithering and with Floyd-Steinberg: each should take under 300 ms,
// so that the remap dialog's "Best Colors" answers at once and a batch
// conversion stays quick. TryType times a type's whole trial (fit, search,
// conversion, both measures), also under 300 ms; CompareTypes all eight
// types at once, as --compare and the dialog's "Compare types" run them,
// under a second.
//
// Run with --quality to print, instead, how close each way of choosing the
// registers comes, by both measures of the picture as the editor shows it
// over the fitted photograph: the mean CIE76 difference pixel by pixel and
// the viewing difference (ViewingDeltaE). The ways are the dialog's start
// state, the plain k-means clustering and the automatic choice (which weighs
// the start state too, as the command line's default does). The automatic
// choice is judged by the per-pixel measure without dithering and by the
// viewing measure with a dither; by that measure it is never farther than
// the others. For MIC without dithering it also prints the best that any
// four registers can do, found by trying every choice on the search's
// sample: how far the search is from it, and how much room any choice leaves
// below the clustering.
//
// The photographs are those of the Debian package python3-skimage (or the
// folder QW_PHOTO_DIR names); without them a made-up picture stands in.

#include "convert/ColorDifference.h"
#include "convert/ConversionSample.h"
#include "convert/KMeansRegisters.h"
#include "convert/KeptRegisterValues.h"
#include "convert/RegisterSearch.h"
#include "convert/TypeComparison.h"
#include "convert/ViewingDifference.h"
#include "document/AppState.h"
#include "document/DocumentImport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace qw {
namespace {

struct Photo {
    std::string Name;
    QImage Image;
};

constexpr const char* DefaultPhotoFolder = "/usr/lib/python3/dist-packages/skimage/data";
constexpr const char* PhotoNames[] = {"astronaut.png", "coffee.png",        "chelsea.png", "rocket.jpg",
                                      "motorcycle_left.png", "hubble_deep_field.jpg", "camera.png"};

constexpr RemapTarget SearchedTypes[] = {RemapTarget::Mic, RemapTarget::Inp, RemapTarget::G10,
                                         RemapTarget::Raw, RemapTarget::Cin, RemapTarget::Rip};
constexpr const char* TypeNames[] = {"MIC", "INP", "G10", "RAW", "HIP", "CIN", "RIP", "PZM"};
constexpr int FloydSteinberg = 1;

// Smooth gradients with a little pattern, for a machine without the photographs.
QImage MadeUpPhoto()
{
    QImage image(480, 360, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 255 / 479 + (x * y) % 7) % 256,
                                      static_cast<int>(127.5 + 127.5 * std::sin(x / 23.0 + y / 31.0)),
                                      (y * 255 / 359 + (x ^ y) % 5) % 256));
    return image;
}

const std::vector<Photo>& Photos()
{
    static const std::vector<Photo> photos = [] {
        const QDir folder(qEnvironmentVariableIsEmpty("QW_PHOTO_DIR") ? QString(DefaultPhotoFolder)
                                                                      : qEnvironmentVariable("QW_PHOTO_DIR"));
        std::vector<Photo> found;
        for (const char* name : PhotoNames) {
            const QImage image(folder.filePath(name));
            if (!image.isNull())
                found.push_back({QFileInfo(name).completeBaseName().toStdString(), image});
        }
        if (found.empty())
            found.push_back({"made-up", MadeUpPhoto()});
        return found;
    }();
    return photos;
}

// A photograph fitted for a type, as the conversion reads it.
struct Fitted {
    ColorPicture Adjusted;
    QRect Covered;
};

Fitted FitFor(const QImage& image, RemapTarget type)
{
    const FittedSource fitted = RemapSourcePart(image, SourceFit::Fit, type);
    return {ColorPictureFromImage(fitted.Picture), fitted.Covered};
}

void SearchRegisters(benchmark::State& state, const Photo* photo, RemapTarget type, int ditherItem)
{
    static const Palette palette;
    const Fitted fitted = FitFor(photo->Image, type);
    const RegisterSearch search{type, ditherItem, {}, {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(ChooseRegisters(search, fitted.Adjusted, fitted.Covered, palette.AtariPalette));
}

void TryOneType(benchmark::State& state, const Photo* photo, RemapTarget type)
{
    static const Palette palette;
    for (auto _ : state)
        benchmark::DoNotOptimize(TryType(photo->Image, type, {}, 0, palette.AtariPalette));
}

void CompareAllTypes(benchmark::State& state, const Photo* photo, int ditherItem)
{
    static const Palette palette;
    for (auto _ : state)
        benchmark::DoNotOptimize(CompareTypes(photo->Image, {}, ditherItem, palette.AtariPalette));
}

// ---- The quality table ------------------------------------------------------

// The picture as the editor shows it after the remap dialog's OK.
ColorPicture Shown(const RemapOutput& output)
{
    static const QTemporaryDir folder;
    AppState state;
    NewImageState newImage;
    const PreparedDocument prepared =
        ImportRemapResult(state, newImage, output, "photo.png", folder.path().toStdString());
    PictureBitmap bitmap;
    FinishDocument(state, prepared, bitmap);
    return ShownColors(bitmap);
}

// Both measures of the picture the editor shows for these registers.
struct Measures {
    double PerPixel = 0;
    double Viewing = 0;
};

Measures ShownDifferences(const Fitted& fitted, RemapTarget type, int ditherItem, const RegisterValues& registers,
                          const AtariColors& palette)
{
    const RemapOutput output =
        RemapWithSlots(type, ditherItem, TargetColors(type, registers, palette), fitted.Adjusted, fitted.Covered);
    const ColorPicture shown = Shown(output);
    return {MeanDeltaE(fitted.Adjusted, shown, fitted.Covered), ViewingDeltaE(fitted.Adjusted, shown, fitted.Covered)};
}

// The four MIC registers with which the sample, matched without dithering as
// the conversion matches it (nearest by squared RGB distance), comes closest
// to the source: every choice of four values tried, three fixed at a time
// and the fourth run over the rest.
RegisterValues BestMicRegisters(const Fitted& fitted, const AtariColors& palette)
{
    const ConversionSample sample = SampleConversion(RemapTarget::Mic, fitted.Adjusted, fitted.Covered);
    const std::vector<AtariValue> values = KeptRegisterValues(RemapTarget::Mic, palette);
    const std::size_t units = sample.Units.size(), count = values.size();
    // Per value and unit: the squared RGB distance of the unit's match and the weighted difference.
    std::vector<std::vector<float>> distance(count, std::vector<float>(units)), cost(count, std::vector<float>(units));
    for (std::size_t v = 0; v < count; ++v) {
        const Color c = palette[values[v]];
        const LabColor lab = LabOf(c);
        for (std::size_t u = 0; u < units; ++u) {
            const SampleMatch& m = sample.Matches[sample.Units[u].HighMatch];
            const float dr = m.Red - RedOf(c), dg = m.Green - GreenOf(c), db = m.Blue - BlueOf(c);
            distance[v][u] = dr * dr + dg * dg + db * db;
            cost[v][u] = sample.Units[u].Weight * DeltaE(sample.Units[u].Target, lab);
        }
    }
    // Keeps, unit by unit, the nearer of the kept colour and value v.
    const auto nearer = [&](std::size_t v, const std::vector<float>& keptDistance, const std::vector<float>& keptCost,
                            std::vector<float>& toDistance, std::vector<float>& toCost) {
        for (std::size_t u = 0; u < units; ++u) {
            const bool closer = distance[v][u] < keptDistance[u];
            toDistance[u] = closer ? distance[v][u] : keptDistance[u];
            toCost[u] = closer ? cost[v][u] : keptCost[u];
        }
    };
    std::vector<float> d2(units), c2(units), d3(units), c3(units);
    double best = std::numeric_limits<double>::infinity();
    std::array<std::size_t, 4> chosen{};
    for (std::size_t a = 0; a < count; ++a)
        for (std::size_t b = a + 1; b < count; ++b) {
            nearer(b, distance[a], cost[a], d2, c2);
            for (std::size_t c = b + 1; c < count; ++c) {
                nearer(c, d2, c2, d3, c3);
                for (std::size_t d = c + 1; d < count; ++d) {
                    float sum = 0;
                    for (std::size_t u = 0; u < units; ++u)
                        sum += distance[d][u] < d3[u] ? cost[d][u] : c3[u];
                    if (sum < best) {
                        best = sum;
                        chosen = {a, b, c, d};
                    }
                }
            }
        }
    RegisterValues registers;
    for (std::size_t k = 0; k < chosen.size(); ++k)
        registers.first[k] = values[chosen[k]];
    return registers;
}

int PrintQualityTable()
{
    const Palette palette;
    const AtariColors& colors = palette.AtariPalette;
    std::printf("%-18s %-4s %-6s | %-13s | %-13s | %-13s | %-9s\n", "", "", "", "start", "k-means", "automatic",
                "judged");
    std::printf("%-18s %-4s %-6s | %6s %6s | %6s %6s | %6s %6s | %4s %4s\n", "photograph", "type", "dither", "pixel",
                "view", "pixel", "view", "pixel", "view", "-st", "-km");
    for (const Photo& photo : Photos()) {
        const ColorList list = ColorListOfImage(photo.Image);
        for (const RemapTarget type : SearchedTypes) {
            const Fitted fitted = FitFor(photo.Image, type);
            const RegisterValues kmeans =
                KMeansRegisters(type, SampleConversion(type, fitted.Adjusted, fitted.Covered), colors);
            for (const int dither : {0, FloydSteinberg}) {
                RemapChoice start = InitialRemapChoice();
                start.Target = type;
                start.DitherItem = dither;
                ResetFixedCells(start);
                const RegisterValues startRegisters = RegistersOf(start, list, colors);
                const RegisterValues chosen =
                    ChooseRegisters({type, dither, {}, {}, {startRegisters}}, fitted.Adjusted, fitted.Covered, colors);
                const Measures startMeasures = ShownDifferences(fitted, type, dither, startRegisters, colors);
                const Measures kmeansMeasures = ShownDifferences(fitted, type, dither, kmeans, colors);
                const Measures autoMeasures = ShownDifferences(fitted, type, dither, chosen, colors);
                // The measure the choice is judged by: per pixel without dithering, viewing with.
                const auto judged = [dither](const Measures& m) { return dither == 0 ? m.PerPixel : m.Viewing; };
                std::printf("%-18s %-4s %-6s | %6.2f %6.2f | %6.2f %6.2f | %6.2f %6.2f | %3.0f%% %3.0f%%",
                            photo.Name.c_str(), TypeNames[static_cast<int>(type)], dither == 0 ? "none" : "fs",
                            startMeasures.PerPixel, startMeasures.Viewing, kmeansMeasures.PerPixel,
                            kmeansMeasures.Viewing, autoMeasures.PerPixel, autoMeasures.Viewing,
                            100 * (1 - judged(autoMeasures) / judged(startMeasures)),
                            100 * (1 - judged(autoMeasures) / judged(kmeansMeasures)));
                if (type == RemapTarget::Mic && dither == 0) {
                    const double best =
                        ShownDifferences(fitted, type, 0, BestMicRegisters(fitted, colors), colors).PerPixel;
                    std::printf(" | best of all choices: %.2f (%.0f%% below k-means)", best,
                                100 * (1 - best / kmeansMeasures.PerPixel));
                }
                std::printf("\n");
                std::fflush(stdout);
            }
        }
    }
    std::printf("pixel, view: mean CIE76 ΔE pixel by pixel and from a viewing distance. -st, -km: how much lower "
                "the automatic choice's difference is than the start state's and the k-means clustering's, by the "
                "measure it is judged by (pixel without dithering, view with).\n");
    return 0;
}

} // namespace
} // namespace qw

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quality") == 0)
            return qw::PrintQualityTable();

    for (const qw::Photo& photo : qw::Photos())
        for (const qw::RemapTarget type : qw::SearchedTypes)
            for (const int dither : {0, qw::FloydSteinberg})
                benchmark::RegisterBenchmark((std::string("ChooseRegisters/") + photo.Name + "/" +
                                              qw::TypeNames[static_cast<int>(type)] + (dither ? "/fs" : "/none"))
                                                 .c_str(),
                                             qw::SearchRegisters, &photo, type, dither)
                    ->Unit(benchmark::kMillisecond);
    for (const qw::Photo& photo : qw::Photos()) {
        for (int type = 0; type < qw::RemapTargetCount; ++type)
            benchmark::RegisterBenchmark(
                (std::string("TryType/") + photo.Name + "/" + qw::TypeNames[type]).c_str(), qw::TryOneType, &photo,
                static_cast<qw::RemapTarget>(type))
                ->Unit(benchmark::kMillisecond);
        for (const int dither : {0, qw::AutoDither})
            benchmark::RegisterBenchmark(
                (std::string("CompareTypes/") + photo.Name + (dither == 0 ? "/none" : "/auto")).c_str(),
                qw::CompareAllTypes, &photo, dither)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
