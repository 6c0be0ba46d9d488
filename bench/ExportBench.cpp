// Export As timed for every kind: the viewer's data file and source, the
// whole executable export with the assembler's run, and the indexed PC
// pictures. Aims: data and source under 1 ms, XEX under 150 ms, each indexed
// picture under 5 ms.

#include "support/TestPicture.h"

#include "export/AssemblerExport.h"
#include "export/IndexedExport.h"
#include "export/PictureExport.h"
#include "formats/PictureKinds.h"

#include <benchmark/benchmark.h>

#include <string>

namespace qw {
namespace {

using test::TempFolder;
using test::TestPicture;

void ViewerDataAndSource(benchmark::State& state, PictureType type)
{
    TestPicture picture = test::RenderedPattern(type);
    for (auto _ : state) {
        const ViewerFiles files = MakeViewerFiles(picture.canvas(), picture.state.Screen, "picture.dat");
        benchmark::DoNotOptimize(files.Data.data());
        benchmark::DoNotOptimize(files.Source.data());
    }
}

// Any format, to a file that each round replaces.
void Export(benchmark::State& state, PictureType type, ExportFormat format)
{
    TestPicture picture = test::RenderedPattern(type);
    const TempFolder folder;
    for (auto _ : state) {
        std::string target = folder.path("picture");
        if (const std::string error = ExportPicture(picture.canvas(), picture.state.Screen, format, target);
            !error.empty())
            return state.SkipWithError(error.c_str());
    }
}

void RegisterExportBenchmarks()
{
    for (const PictureKind& kind : Kinds()) {
        const std::string name = std::string(kind.SaveExtension).substr(1);
        benchmark::RegisterBenchmark(("ViewerDataAndSource/" + name).c_str(), ViewerDataAndSource, kind.Type)
            ->Unit(benchmark::kMicrosecond);
        for (const ExportFormatInfo& format : ExportFormats())
            benchmark::RegisterBenchmark(("Export" + std::string(format.Extension).substr(1) + "/" + name).c_str(),
                                         Export, kind.Type, format.Format)
                ->Unit(benchmark::kMillisecond);
    }
}

} // namespace
} // namespace qw

int main(int argc, char** argv)
{
    qw::RegisterExportBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
