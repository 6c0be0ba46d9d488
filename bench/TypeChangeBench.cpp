// A picture saved as another Atari type. The benchmarks time the copy of a
// photograph's RIP picture into each type (the match by colour and its
// register choice): a Save As should answer within a second.
//
// Run with --quality to print, instead, three tables of how close the copy
// of each type's picture into each other type comes to what the screen
// showed (mean CIE76 difference over the lines both have): the writer's
// values as they are, the copy as Save As makes it, and the detour a user
// could take by hand, exporting the render as PNG and converting that with
// Remap Colors and Best Colors, without dithering (for QWF and MCP through
// INP and RAW; GR9, G11 and PLM have no such road).
//
// The sources are the photograph chelsea of the Debian package
// python3-skimage (or the file QW_PHOTO names) converted into each of the
// remap's types with the automatic choice; the other types' pictures are
// the RIP one copied into them.

#include "convert/ColorDifference.h"
#include "convert/RegisterSearch.h"
#include "document/AppState.h"
#include "document/DocumentImport.h"
#include "document/RetypedPicture.h"
#include "formats/PictureKinds.h"

#include <QDir>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace qw {
namespace {

constexpr const char* DefaultPhoto = "/usr/lib/python3/dist-packages/skimage/data/chelsea.png";

// A picture without a window.
struct Picture {
    AppState State;
    NewImageState NewImage;
    PreparedDocument Prepared;
    PictureBitmap Bitmap;

    Canvas canvas() { return State.canvas(Prepared.Index, Bitmap); }
    PictureType type() const { return State.Documents[Prepared.Index].Type; }
    void finish() { FinishDocument(State, Prepared, Bitmap); }
};

std::unique_ptr<Picture> FromBytes(const FileImage& bytes, PictureType type)
{
    auto picture = std::make_unique<Picture>();
    picture->Prepared = PrepareDocumentFromBytes(picture->State, picture->NewImage,
                                                 std::string("copy") + KindOf(type).SaveExtension, bytes);
    picture->finish();
    return picture;
}

std::unique_ptr<Picture> FromRemap(const RemapOutput& output)
{
    auto picture = std::make_unique<Picture>();
    picture->Prepared =
        ImportRemapResult(picture->State, picture->NewImage, output, "photo", QDir::currentPath().toStdString());
    picture->finish();
    return picture;
}

// The remap of a picture with Best Colors, no dithering, cropped.
std::unique_ptr<Picture> BestColors(const ColorPicture& source, RemapTarget type)
{
    static const Palette palette;
    const QRect covered(0, 0, std::min(source.width, RemapPictureWidth), std::min(source.height, RemapPictureHeight));
    const RegisterSearch search{type, 0, {}, {}, {StartRegisters(type, BuildColorList(source), palette.AtariPalette)}};
    const RegisterValues registers = ChooseRegisters(search, source, covered, palette.AtariPalette);
    return FromRemap(
        RemapWithSlots(type, 0, TargetColors(type, registers, palette.AtariPalette), source, covered));
}

FileImage ByValue(Picture& picture, PictureType type)
{
    const auto screen = std::make_unique<ScreenMemory>();
    return KindOf(type).Write(picture.Bitmap, picture.State.Documents[picture.Prepared.Index], *screen);
}

// The user's detour: the render as a PNG, remapped with Best Colors, saved
// as the type; none for the types the remap does not make.
std::optional<double> DetourDifference(Picture& picture, PictureType type)
{
    const std::optional<RemapTarget> remapType = RemapTypeFor(type);
    if (!remapType)
        return std::nullopt;
    std::unique_ptr<Picture> copy = BestColors(ShownColors(picture.Bitmap), *remapType);
    if (copy->type() != type)
        copy = FromBytes(ByValue(*copy, type), type);
    return LookDifference(copy->Bitmap, picture.Bitmap);
}

QImage Photo()
{
    const char* named = std::getenv("QW_PHOTO");
    QImage photo(named != nullptr ? named : DefaultPhoto);
    if (photo.isNull()) {
        // Smooth gradients stand in on a machine without the photograph.
        photo = QImage(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                photo.setPixel(x, y, qRgb(x * 255 / 319, y * 255 / 239, 255 - (x + y) * 255 / 558));
    }
    return photo.scaled(320, 238, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A picture of every type: the photograph remapped into the remap's types,
// the RIP one copied into the others.
std::vector<std::unique_ptr<Picture>> SourcePictures()
{
    const ColorPicture photo = ColorPictureFromImage(Photo().convertToFormat(QImage::Format_RGB32));
    std::vector<std::unique_ptr<Picture>> pictures;
    for (int t = 0; t < RemapTargetCount; ++t)
        pictures.push_back(BestColors(photo, static_cast<RemapTarget>(t)));
    Picture& rip = *pictures[static_cast<int>(RemapTarget::Rip)];
    for (const PictureType type : {PictureType::Qwf, PictureType::Mcp, PictureType::Gr9, PictureType::G11,
                                   PictureType::Plm})
        pictures.push_back(FromBytes(RetypePicture(rip.canvas(), type).Bytes, type));
    return pictures;
}

void PrintTable(const char* title, std::vector<std::unique_ptr<Picture>>& pictures,
                std::optional<double> (*measure)(Picture&, PictureType))
{
    std::printf("\n%s (rows: from, columns: to)\n%-5s", title, "");
    for (const auto& to : pictures)
        std::printf("%6s", KindOf(to->type()).Name);
    std::printf("%8s\n", "mean");
    for (const auto& from : pictures) {
        std::printf("%-5s", KindOf(from->type()).Name);
        double sum = 0;
        int count = 0;
        for (const auto& to : pictures) {
            const std::optional<double> difference =
                from->type() == to->type() ? std::optional<double>() : measure(*from, to->type());
            if (difference) {
                std::printf("%6.1f", *difference);
                sum += *difference;
                ++count;
            } else {
                std::printf("%6s", "-");
            }
        }
        if (count > 0)
            std::printf("%8.1f\n", sum / count);
        else
            std::printf("%8s\n", "-");
    }
}

int PrintQualityTables()
{
    std::vector<std::unique_ptr<Picture>> pictures = SourcePictures();
    PrintTable("The writer's values", pictures, [](Picture& from, PictureType to) -> std::optional<double> {
        return LookDifference(FromBytes(ByValue(from, to), to)->Bitmap, from.Bitmap);
    });
    PrintTable("Save As", pictures, [](Picture& from, PictureType to) -> std::optional<double> {
        return LookDifference(FromBytes(RetypePicture(from.canvas(), to).Bytes, to)->Bitmap, from.Bitmap);
    });
    PrintTable("The detour through PNG and Remap Colors", pictures, DetourDifference);
    return 0;
}

void Retype(benchmark::State& state, PictureType target)
{
    static std::vector<std::unique_ptr<Picture>> pictures = SourcePictures();
    Picture& rip = *pictures[static_cast<int>(RemapTarget::Rip)];
    for (auto _ : state)
        benchmark::DoNotOptimize(RetypePicture(rip.canvas(), target));
}

} // namespace
} // namespace qw

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quality") == 0)
            return qw::PrintQualityTables();
    for (const qw::PictureKind& kind : qw::Kinds())
        if (kind.Type != qw::PictureType::Rip)
            benchmark::RegisterBenchmark((std::string("RetypeRip/") + kind.Name).c_str(), qw::Retype, kind.Type)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
