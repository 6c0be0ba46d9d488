// A run stopped by a signal while the assembler works: its private folder
// and the assembler go with it, and the signal still ends the run.
#include "cli/CliRun.h"
#include "support/TestPicture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <csignal>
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

    const pid_t cli = StartProgram(
        QW_CLI_PATH, {"convert", mic, "-o", folder.path("picture.xex")},
        EnvironmentWith({"PATH=" + folder.path("bin") + ":/usr/bin:/bin", "TMPDIR=" + folder.path("tmp")}));
    ASSERT_NE(cli, 0);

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
