// One batch call of the command-line tool over 1,000 pictures with --jobs 1
// and --jobs 2, each timed as a whole process: how much a second processor
// takes off a batch.

#include "CliBatchRun.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace qw {
namespace {

constexpr int BatchSize = 1000;

void ConvertWithJobs(benchmark::State& state, const std::string& extension, const std::string& target)
{
    const test::TempFolder folder;
    std::vector<std::string> arguments = {"convert"};
    const std::vector<std::string> inputs = WriteBatchInputs(folder, extension, BatchSize);
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    arguments.insert(arguments.end(), {"--to", target, "--output-dir", folder.path("out"), "--quiet", "--jobs",
                                       std::to_string(state.range(0))});

    TimeRuns(state, arguments, folder.path("errors.txt"));
}

BENCHMARK_CAPTURE(ConvertWithJobs, mic_to_png, std::string(".mic"), std::string("png"))
    ->ArgName("jobs")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(ConvertWithJobs, rip_to_hip, std::string(".rip"), std::string("hip"))
    ->ArgName("jobs")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace qw

BENCHMARK_MAIN();
