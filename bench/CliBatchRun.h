#pragma once

// A batch call of the command-line tool in a benchmark: its inputs, and the
// tool run as a whole process (QW_CLI_PATH).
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

// One valid picture of a kind, written again and again under other names
// into the folder's "in", and the empty folder "out" for the outputs.
inline std::vector<std::string> WriteBatchInputs(const test::TempFolder& folder, const std::string& extension, int count)
{
    std::filesystem::create_directories(folder.path("in"));
    std::filesystem::create_directories(folder.path("out"));
    const test::Bytes contents = samples::ValidFile(extension);
    std::vector<std::string> inputs;
    for (int i = 0; i < count; ++i)
        inputs.push_back(folder.write("in/picture" + std::to_string(i) + extension, contents));
    return inputs;
}

// A finished run of the tool: its exit status, and its first line of error
// output when it failed.
struct ToolRun {
    int ExitCode = -1;
    std::string FirstErrorLine;
};

inline std::string FirstLine(const std::string& path)
{
    const test::Bytes bytes = test::ReadAll(path);
    const std::string text(bytes.begin(), bytes.end());
    return text.substr(0, text.find('\n'));
}

// Starts the tool with an argument list, its output dropped and its error
// output kept in a file, and waits for it.
inline ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& errorFile)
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

// Times the tool's run with the arguments once for each iteration; a run
// that fails ends the benchmark with its first line of error output.
// Returns whether every run succeeded.
inline bool TimeRuns(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& errorFile)
{
    for (auto _ : state) {
        const ToolRun run = RunTool(arguments, errorFile);
        if (run.ExitCode != 0) {
            const std::string why =
                "quiltwork-cli failed (exit " + std::to_string(run.ExitCode) + "): " + run.FirstErrorLine;
            state.SkipWithError(why.c_str());
            return false;
        }
    }
    return true;
}

} // namespace qw
