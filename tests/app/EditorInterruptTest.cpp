// The editor ended by a signal: its private temporary folder goes with it.
#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <csignal>
#include <sys/wait.h>

namespace qw::test {
namespace {

namespace fs = std::filesystem;

// Whether the temporary folder holds the editor's private folder (the
// toolkit may keep a runtime folder of its own there).
bool HoldsPrivateFolder(const std::string& folder)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("Atari Quiltwork-", 0) == 0)
            return true;
    return false;
}

TEST(EditorInterrupt, SigtermRemovesTheEmptyPrivateFolder)
{
    const TempFolder folder;
    fs::create_directory(folder.path("tmp"));
    const pid_t editor = StartProgram(QW_EDITOR_PATH, {},
                                      EnvironmentWith({"TMPDIR=" + folder.path("tmp"), "QT_QPA_PLATFORM=offscreen",
                                                       "HOME=" + folder.path("")}));
    ASSERT_NE(editor, 0);

    bool started = false;
    for (int i = 0; i < 500 && !started; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        started = HoldsPrivateFolder(folder.path("tmp"));
    }
    ASSERT_TRUE(started) << "the editor makes its private folder at the start";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(editor, SIGTERM);
    const int status = WaitForProgram(editor);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_FALSE(HoldsPrivateFolder(folder.path("tmp")));
}

} // namespace
} // namespace qw::test
