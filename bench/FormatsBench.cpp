// The format road timed for every kind of file: opening (reader and render,
// from memory and from disk) and saving (the writer's encode, and the write
// to a file). One picture should open and render in under 100 microseconds.

#include "support/SampleFiles.h"

#include "core/ByteSource.h"
#include "document/DocumentOpener.h"
#include "formats/PictureKinds.h"
#include "support/TestPicture.h"

#include <benchmark/benchmark.h>

#include <string>

namespace qw {
namespace {

using samples::SampleFile;
using test::TempFolder;
using test::TestPicture;

void Skip(benchmark::State& state, const std::string& why)
{
    state.SkipWithError(why.c_str());
}

// From the file's bytes in memory through the reader and the render: the
// open road after the file has been read. The record's geometry comes from
// one real open before the loop; it depends on the file alone.
void OpenFromMemory(benchmark::State& state, const SampleFile& sample)
{
    const TempFolder folder;
    TestPicture picture = TestPicture::Open(folder.write(sample.fileName(), sample.Contents));
    if (!picture.ok())
        return Skip(state, "the sample is refused: " + picture.opened.Prepared.Message);
    const Reader reader = ReaderForExtension(sample.Extension);
    const PreparedDocument& prepared = picture.opened.Prepared;
    for (auto _ : state) {
        picture.state.Screen.clearLayers();
        ByteSource file(sample.Contents);
        reader(picture.state.Documents[prepared.Index], picture.state.Screen, &file);
        FinishDocument(picture.state, prepared, picture.bitmap());
        benchmark::ClobberMemory();
    }
}

// The whole open road from a file on disk, as the editor and the command-line
// tool open a picture.
void OpenFromDisk(benchmark::State& state, const SampleFile& sample)
{
    const TempFolder folder;
    const std::string path = folder.write(sample.fileName(), sample.Contents);
    AppState app;
    NewImageState newImage;
    for (auto _ : state) {
        const OpenedPicture opened = OpenPicture(app, newImage, path);
        if (opened.Prepared.Status != OpenStatus::Ready)
            return Skip(state, "the sample is refused: " + opened.Prepared.Message);
        benchmark::DoNotOptimize(opened.Bitmap->pixels().data());
        app.Documents.resize(1); // forget the document, as closing its window would
        app.ActiveDocument = -1;
    }
}

// The writer's encode of a picture into screen memory and file bytes.
void Encode(benchmark::State& state, const PictureKind* kind)
{
    TestPicture picture = samples::PatternedPicture(kind->Type);
    for (auto _ : state) {
        const FileImage image = kind->Write(picture.bitmap(), picture.doc(), picture.state.Screen);
        benchmark::DoNotOptimize(image.data());
    }
}

// Encode and write to a file, replacing the one written before.
void WriteToDisk(benchmark::State& state, const PictureKind* kind)
{
    TestPicture picture = samples::PatternedPicture(kind->Type);
    const TempFolder folder;
    for (auto _ : state) {
        std::string name = folder.path("picture");
        const std::string error = WritePicture(picture.canvas(), picture.state.Screen, *kind, name);
        if (!error.empty())
            return Skip(state, "cannot write: " + error);
    }
}

void RegisterFormatBenchmarks()
{
    for (const SampleFile& sample : samples::AllSamples()) {
        benchmark::RegisterBenchmark(("OpenFromMemory/" + sample.Name).c_str(), OpenFromMemory, sample)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("OpenFromDisk/" + sample.Name).c_str(), OpenFromDisk, sample)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const PictureKind& kind : Kinds()) {
        const std::string name = std::string(kind.SaveExtension).substr(1);
        benchmark::RegisterBenchmark(("Encode/" + name).c_str(), Encode, &kind)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("WriteToDisk/" + name).c_str(), WriteToDisk, &kind)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace
} // namespace qw

// The benchmarks are made from sample files, which need the library at work,
// so they are registered here rather than while statics are initialised.
int main(int argc, char** argv)
{
    qw::RegisterFormatBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
