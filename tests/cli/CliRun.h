#pragma once

// Runs the command-line tool as a separate process, as a user would.
#include "support/TestPicture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace qw::test {

struct CliRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The environment of this process, as NAME=VALUE words.
inline std::vector<std::string> CurrentEnvironment()
{
    std::vector<std::string> words;
    for (char** entry = environ; *entry != nullptr; ++entry)
        words.emplace_back(*entry);
    return words;
}

// The environment of this process with some variables set anew: each
// NAME=VALUE word replaces the variable of that name.
inline std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings)
{
    std::vector<std::string> environment;
    for (const std::string& entry : CurrentEnvironment()) {
        const std::string name = entry.substr(0, entry.find('=') + 1);
        if (std::none_of(settings.begin(), settings.end(),
                         [&name](const std::string& setting) { return setting.rfind(name, 0) == 0; }))
            environment.push_back(entry);
    }
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

// Starts a program without waiting for it; with file actions, its streams
// go where they say. Returns its process id, or 0 when it could not start.
inline pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                          std::vector<std::string> environment,
                          const posix_spawn_file_actions_t* actions = nullptr)
{
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& word : environment)
        envp.push_back(word.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, program.c_str(), actions, nullptr, argv.data(), envp.data()) == 0 ? pid : 0;
}

// Waits for a started program, at most for the deadline: one still running
// then is killed and the test fails, so that a hang ends one test rather
// than the whole run. Returns the wait status.
inline int WaitForProgram(pid_t pid, std::chrono::seconds deadline = std::chrono::seconds(180))
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    auto pause = std::chrono::microseconds(200);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            ADD_FAILURE() << "process " << pid << " did not end within " << deadline.count() << " s; it is killed";
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(2 * pause, std::chrono::microseconds(20000));
    }
    return status;
}

// Runs a program with its output streams captured in files of their own folder.
inline CliRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::vector<std::string> environment = CurrentEnvironment())
{
    static const TempFolder streams;
    const std::string outPath = streams.path("stdout");
    const std::string errPath = streams.path("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = StartProgram(program, arguments, std::move(environment), &actions);
    posix_spawn_file_actions_destroy(&actions);
    CliRun run;
    if (pid == 0)
        return run;
    const int status = WaitForProgram(pid);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = Text(ReadAll(outPath));
    run.Err = Text(ReadAll(errPath));
    return run;
}

// Runs the command-line tool, as a user would.
inline CliRun RunCli(const std::vector<std::string>& arguments) { return RunProgram(QW_CLI_PATH, arguments); }

} // namespace qw::test
