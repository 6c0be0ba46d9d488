// A run stopped by a signal while the assembler works, one export or a
// batch's several at once: the private folders and the assemblers go with
// it, and the signal still ends the run.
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

// A folder with an assembler that notes its process id in pids/ and keeps
// working until it is stopped, and a private folder for temporaries.
class CliInterrupt : public testing::Test {
protected:
    CliInterrupt()
    {
        for (const char* name : {"bin", "tmp", "pids", "out"})
            fs::create_directory(folder.path(name));
        const std::string script = "#!/bin/sh\necho > '" + folder.path("pids") + "/'$$\nexec sleep 30\n";
        fs::permissions(folder.write("bin/64tass", Bytes(script.begin(), script.end())), fs::perms::owner_all);
    }

    pid_t start(const std::vector<std::string>& arguments) const
    {
        return StartProgram(
            QW_CLI_PATH, arguments,
            EnvironmentWith({"PATH=" + folder.path("bin") + ":/usr/bin:/bin", "TMPDIR=" + folder.path("tmp")}));
    }

    std::vector<pid_t> assemblers() const
    {
        std::vector<pid_t> running;
        for (const auto& entry : fs::directory_iterator(folder.path("pids")))
            running.push_back(static_cast<pid_t>(std::stoi(entry.path().filename().string())));
        return running;
    }

    // Stops the run with SIGTERM: the signal still ends it, the private
    // folders and the assemblers go with it.
    void stopAndExpectNothingLeft(pid_t cli) const
    {
        kill(cli, SIGTERM);
        const int status = WaitForProgram(cli);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "the signal still ends the run";
        EXPECT_TRUE(fs::is_empty(folder.path("tmp")));
        EXPECT_TRUE(fs::is_empty(folder.path("out")));
        for (const pid_t assembler : assemblers())
            EXPECT_TRUE(Eventually([&] { return kill(assembler, 0) != 0; })) << "an assembler was left running";
    }

    TempFolder folder;
};

TEST_F(CliInterrupt, ASignalDuringTheExportRemovesItsFolderAndEndsTheAssembler)
{
    const std::string mic = folder.write("picture.mic", PatternBytes(7684, 9));
    const pid_t cli = start({"convert", mic, "-o", folder.path("out/picture.xex")});
    ASSERT_NE(cli, 0);
    ASSERT_TRUE(Eventually([&] { return assemblers().size() == 1; }));
    EXPECT_FALSE(fs::is_empty(folder.path("tmp"))) << "the export's private folder exists while it runs";
    stopAndExpectNothingLeft(cli);
}

TEST_F(CliInterrupt, ASignalDuringABatchEndsTheAssemblerOfEveryJob)
{
    std::vector<std::string> arguments = {"convert"};
    for (int i = 0; i < 4; ++i)
        arguments.push_back(folder.write("picture" + std::to_string(i) + ".mic", PatternBytes(7684, i + 1)));
    arguments.insert(arguments.end(), {"--to", "xex", "--output-dir", folder.path("out"), "--jobs", "2"});
    const pid_t cli = start(arguments);
    ASSERT_NE(cli, 0);
    ASSERT_TRUE(Eventually([&] { return assemblers().size() == 2; })) << "two assemblers run at once";
    stopAndExpectNothingLeft(cli);
}

} // namespace
} // namespace qw::test
