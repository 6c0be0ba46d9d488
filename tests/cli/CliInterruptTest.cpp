// A run stopped by a signal while the assembler works: its private folder
// and the assembler go with it, and the signal still ends the run.
#include "cli/CliRun.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace qw::test {
namespace {

namespace fs = std::filesystem;

// Waits up to five seconds for a condition, checking every 20 ms.
template <typename Condition>
bool Eventually(Condition condition)
{
    for (int i = 0; i < 250; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

TEST(CliInterrupt, ASignalDuringTheExportRemovesItsFolderAndEndsTheAssembler)
{
    const TempFolder folder;
    fs::create_directory(folder.path("bin"));
    fs::create_directory(folder.path("tmp"));
    const std::string pidFile = folder.path("assembler.pid");
    // An assembler that keeps working until it is stopped.
    const std::string assembler = folder.write(
        "bin/64tass", [&] {
            const std::string script = "#!/bin/sh\necho $$ > '" + pidFile + "'\nexec sleep 30\n";
            return Bytes(script.begin(), script.end());
        }());
    fs::permissions(assembler, fs::perms::owner_all);
    const std::string mic = folder.write("picture.mic", PatternBytes(7684, 9));

    std::vector<std::string> environment;
    for (const std::string& entry : CurrentEnvironment())
        if (entry.rfind("PATH=", 0) != 0 && entry.rfind("TMPDIR=", 0) != 0)
            environment.push_back(entry);
    environment.push_back("PATH=" + folder.path("bin") + ":/usr/bin:/bin");
    environment.push_back("TMPDIR=" + folder.path("tmp"));
    std::vector<std::string> words = {QW_CLI_PATH, "convert", mic, "-o", folder.path("picture.xex")};
    std::vector<char*> argv, envp;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t cli = 0;
    ASSERT_EQ(posix_spawn(&cli, QW_CLI_PATH, nullptr, nullptr, argv.data(), envp.data()), 0);

    ASSERT_TRUE(Eventually([&] { return fs::exists(pidFile) && fs::file_size(pidFile) > 0; }));
    EXPECT_FALSE(fs::is_empty(folder.path("tmp"))) << "the export's private folder exists while it runs";
    const pid_t running = static_cast<pid_t>(std::stoi(Text(ReadAll(pidFile))));
    kill(cli, SIGTERM);
    int status = 0;
    waitpid(cli, &status, 0);

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "the signal still ends the run";
    EXPECT_TRUE(fs::is_empty(folder.path("tmp")));
    EXPECT_FALSE(fs::exists(folder.path("picture.xex")));
    EXPECT_TRUE(Eventually([&] { return kill(running, 0) != 0; })) << "the assembler was left running";
}

} // namespace
} // namespace qw::test
