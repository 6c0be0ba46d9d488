#include "cli/CliBatch.h"

#include "cli/CliCompare.h"
#include "cli/CliConversion.h"
#include "cli/CliProgress.h"
#include "cli/CliReport.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include <sched.h>

namespace qw::cli {
namespace {

// An input with its output, or the reason it gets none.
struct PlannedFile {
    std::string Input;
    std::string Output;
    std::string Failure;
};

// Each input's output in the folder. An output that an earlier input
// already has would be overwritten: the later input fails instead.
std::vector<PlannedFile> PlanOutputs(const std::vector<std::string>& inputs, const std::filesystem::path& folder,
                                     const std::string& extension)
{
    std::vector<PlannedFile> plan;
    std::set<std::string> outputs;
    for (const std::string& input : inputs) {
        PlannedFile file{input, (folder / std::filesystem::path(input).stem()).string() + extension, {}};
        if (!outputs.insert(file.Output).second)
            file.Failure = input + ": its output " + file.Output + " is also the output of an earlier input";
        plan.push_back(std::move(file));
    }
    return plan;
}

// The processors this run may use, as nproc counts them.
int ProcessorCount()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return CPU_COUNT(&set);
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::size_t JobCount(const CliRequest& request, std::size_t inputs)
{
    const int asked = request.Jobs.value_or(std::min(ProcessorCount(), MostJobs));
    return std::clamp<std::size_t>(static_cast<std::size_t>(asked), 1, std::max<std::size_t>(inputs, 1));
}

// The conversions of a batch, done by worker threads in any order and
// handed out in the order of the inputs.
class ConversionQueue {
public:
    explicit ConversionQueue(std::size_t size) : results_(size) {}

    // Takes the next input to convert, or false when none is left.
    bool take(std::size_t& index)
    {
        index = next_.fetch_add(1);
        return index < results_.size();
    }

    void finish(std::size_t index, Conversion conversion)
    {
        {
            const std::lock_guard<std::mutex> lock(guard_);
            results_[index] = std::move(conversion);
            ++done_;
        }
        changed_.notify_one();
    }

    // Waits until more inputs are done than `done` says, then moves the
    // conversions that follow the ones handed out into ready.
    void awaitMore(std::size_t& done, std::vector<Conversion>& ready)
    {
        std::unique_lock<std::mutex> lock(guard_);
        changed_.wait(lock, [&] { return done_ != done; });
        done = done_;
        while (handedOut_ < results_.size() && results_[handedOut_]) {
            ready.push_back(std::move(*results_[handedOut_]));
            results_[handedOut_].reset();
            ++handedOut_;
        }
    }

private:
    std::atomic<std::size_t> next_{0};
    std::mutex guard_;
    std::condition_variable changed_;
    std::vector<std::optional<Conversion>> results_;
    std::size_t done_ = 0;      // conversions finished
    std::size_t handedOut_ = 0; // conversions moved out, a prefix of the inputs
};

} // namespace

int RunBatch(const CliRequest& request, const Palette& palette)
{
    const std::string& target = *request.TargetFormat; // "gr9" or ".gr9"
    const std::string dot = target.rfind('.', 0) == 0 ? "" : ".";
    const std::string extension = '.' + target.substr(dot.empty() ? 1 : 0);
    // "best" leaves the format to each input's comparison of types.
    const std::optional<OutputFormat> format = FormatOfName("picture" + extension, request);
    if (!format && !NamesBestType("picture" + extension)) {
        ReportOnStderr("--to " + target + ": no picture format is written with this extension");
        return ExitUsage;
    }
    const std::filesystem::path folder(*request.OutputFolder);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        ReportOnStderr(*request.OutputFolder + ": no such folder");
        return ExitFailure;
    }

    const std::vector<PlannedFile> plan = PlanOutputs(request.Inputs, folder, format ? format->extension() : extension);
    ConversionQueue queue(plan.size());
    const auto work = [&] {
        for (std::size_t i = 0; queue.take(i);) {
            const PlannedFile& file = plan[i];
            queue.finish(i, file.Failure.empty() ? ConvertFile(request, palette, file.Input, format, file.Output)
                                                 : Conversion{file.Failure, {}, {}, {}});
        }
    };
    std::vector<std::jthread> workers;
    for (std::size_t j = JobCount(request, plan.size()); j > 0; --j)
        workers.emplace_back(work);

    BatchProgress progress(plan.size(), !request.Quiet && StderrIsTerminal());
    int status = ExitSuccess;
    std::size_t done = 0;
    std::size_t printed = 0;
    while (printed < plan.size()) {
        std::vector<Conversion> ready;
        queue.awaitMore(done, ready);
        if (!ready.empty())
            progress.erase();
        for (const Conversion& conversion : ready) {
            PrintConversion(request, plan[printed++].Input, conversion);
            if (!conversion.Failure.empty())
                status = ExitFailure;
        }
        progress.show(done);
    }
    return status;
}

} // namespace qw::cli
