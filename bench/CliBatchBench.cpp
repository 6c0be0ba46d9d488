// One batch call of the command-line tool over 1,000 pictures, timed as a
// whole process: start, 1,000 opens, conversions and writes, exit. Goals:
// under 1 s from one Atari format to another, under 3 s to PNG.

#include "CliBatchRun.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qw {
namespace {

constexpr int BatchSize = 1000;

// Converts 1,000 files of one format with one call of the tool.
void ConvertBatch(benchmark::State& state, const std::string& extension, const std::string& target)
{
    const test::TempFolder folder;
    const std::filesystem::path outputs = folder.path("out");
    std::vector<std::string> arguments = {"convert"};
    const std::vector<std::string> inputs = WriteBatchInputs(folder, extension, BatchSize);
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    arguments.insert(arguments.end(), {"--to", target, "--output-dir", outputs.string()});

    if (!TimeRuns(state, arguments, folder.path("errors.txt")))
        return;
    const auto written = std::distance(std::filesystem::directory_iterator(outputs), std::filesystem::directory_iterator());
    if (written != BatchSize) {
        const std::string why = "expected " + std::to_string(BatchSize) + " files, found " + std::to_string(written);
        state.SkipWithError(why.c_str());
    }
}

BENCHMARK_CAPTURE(ConvertBatch, mic_to_gr9, std::string(".mic"), std::string("gr9"))
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(ConvertBatch, rip_to_hip, std::string(".rip"), std::string("hip"))
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(ConvertBatch, mic_to_png, std::string(".mic"), std::string("png"))
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace qw

BENCHMARK_MAIN();
