// The automatic register choice on photographs. The benchmarks time the
// search for every type with registers to choose, without dithering and
// with Floyd-Steinberg: each should take under 300 ms, so that the remap
// dialog's "Best Colors" answers at once and a batch conversion stays quick.
//
// Run with --quality to print, instead, how close each way of choosing the
// registers comes (mean CIE76 difference of the picture as the editor shows
// it, over the fitted photograph): the dialog's start state, the plain
// k-means clustering and the automatic choice.
//
// The photographs are those of the Debian package python3-skimage (or the
// folder QW_PHOTO_DIR names); without them a made-up picture stands in.

#include "convert/ColorDifference.h"
#include "convert/ConversionSample.h"
#include "convert/KMeansRegisters.h"
#include "convert/RegisterSearch.h"
#include "document/AppState.h"
#include "document/DocumentImport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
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

constexpr RemapTarget SearchedTypes[] = {RemapTarget::MIC, RemapTarget::INP, RemapTarget::G10,
                                         RemapTarget::RAW, RemapTarget::CIN, RemapTarget::RIP};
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

double ShownDifference(const Fitted& fitted, RemapTarget type, int ditherItem, const RegisterValues& registers,
                       const AtariColors& palette)
{
    const RemapOutput output =
        RemapWithSlots(type, ditherItem, TargetColors(type, registers, palette), fitted.Adjusted, fitted.Covered);
    return MeanDeltaE(fitted.Adjusted, Shown(output), fitted.Covered);
}

int PrintQualityTable()
{
    const Palette palette;
    const AtariColors& colors = palette.AtariPalette;
    std::printf("%-18s %-4s | %-29s | %-29s\n", "", "", "dither none", "dither Floyd-Steinberg");
    std::printf("%-18s %-4s | %6s %6s %6s %4s %4s | %6s %6s %6s %4s %4s\n", "photograph", "type", "start", "kmeans",
                "auto", "-st", "-km", "start", "kmeans", "auto", "-st", "-km");
    for (const Photo& photo : Photos()) {
        const ColorList list = ColorListOfImage(photo.Image);
        for (const RemapTarget type : SearchedTypes) {
            const Fitted fitted = FitFor(photo.Image, type);
            std::printf("%-18s %-4s |", photo.Name.c_str(), TypeNames[static_cast<int>(type)]);
            for (const int dither : {0, FloydSteinberg}) {
                RemapChoice start = InitialRemapChoice();
                start.Target = type;
                start.DitherItem = dither;
                ResetFixedCells(start);
                const double startDifference =
                    ShownDifference(fitted, type, dither, RegistersOf(start, list, colors), colors);
                const RegisterValues kmeans =
                    KMeansRegisters(type, SampleConversion(type, fitted.Adjusted, fitted.Covered), colors);
                const double kmeansDifference = ShownDifference(fitted, type, dither, kmeans, colors);
                const RegisterValues chosen =
                    ChooseRegisters({type, dither, {}, {}}, fitted.Adjusted, fitted.Covered, colors);
                const double autoDifference = ShownDifference(fitted, type, dither, chosen, colors);
                std::printf(" %6.2f %6.2f %6.2f %3.0f%% %3.0f%% |", startDifference, kmeansDifference, autoDifference,
                            100 * (1 - autoDifference / startDifference),
                            100 * (1 - autoDifference / kmeansDifference));
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    std::printf("-st, -km: how much lower the automatic choice's difference is than the start state's and "
                "the k-means clustering's.\n");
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
