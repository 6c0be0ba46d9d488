// One batch call of the command-line tool over 1,000 pictures, timed as a
// whole process: start, 1,000 opens, conversions and writes, exit. Goals:
// under 1 s from one Atari format to another, under 3 s to PNG.

#include "support/SampleFiles.h"

#include "support/TestPicture.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace qw {
namespace {

constexpr int BatchSize = 1000;

// A finished run of the tool: its exit status, and its first line of error
// output when it failed.
struct ToolRun {
    int ExitCode = -1;
    std::string FirstErrorLine;
};

std::string FirstLine(const std::string& path)
{
    const test::Bytes bytes = test::ReadAll(path);
    const std::string text(bytes.begin(), bytes.end());
    return text.substr(0, text.find('\n'));
}

// Starts the tool with an argument list, its output dropped and its error
// output kept in a file, and waits for it.
ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& errorFile)
{
    std::vector<char*> argv;
    std::string program = QW_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    ToolRun run;
    if (spawned != 0) {
        run.FirstErrorLine = "cannot start " + program;
        return run;
    }
    int status = 0;
    waitpid(child, &status, 0);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (run.ExitCode != 0)
        run.FirstErrorLine = FirstLine(errorFile);
    return run;
}

// Converts 1,000 files of one format with one call of the tool.
void ConvertBatch(benchmark::State& state, const std::string& extension, const std::string& target)
{
    const test::TempFolder folder;
    const std::filesystem::path outputs = folder.path("out");
    std::filesystem::create_directories(folder.path("in"));
    std::filesystem::create_directories(outputs);

    const test::Bytes contents = samples::ValidFile(extension);
    std::vector<std::string> arguments = {"convert"};
    for (int i = 0; i < BatchSize; ++i)
        arguments.push_back(folder.write("in/picture" + std::to_string(i) + extension, contents));
    arguments.insert(arguments.end(), {"--to", target, "--output-dir", outputs.string()});

    for (auto _ : state) {
        const ToolRun run = RunTool(arguments, folder.path("errors.txt"));
        if (run.ExitCode != 0) {
            const std::string why = "quiltwork-cli failed (exit " + std::to_string(run.ExitCode) + "): " + run.FirstErrorLine;
            state.SkipWithError(why.c_str());
            return;
        }
    }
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
