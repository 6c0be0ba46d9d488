// The editor ended by a signal: its private temporary folder goes with it.
#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <csignal>
#include <spawn.h>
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
    std::vector<std::string> environment;
    for (const std::string& entry : CurrentEnvironment())
        if (entry.rfind("TMPDIR=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            entry.rfind("HOME=", 0) != 0)
            environment.push_back(entry);
    environment.push_back("TMPDIR=" + folder.path("tmp"));
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("HOME=" + folder.path(""));
    std::vector<std::string> words = {QW_EDITOR_PATH};
    std::vector<char*> argv{words[0].data(), nullptr}, envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t editor = 0;
    ASSERT_EQ(posix_spawn(&editor, QW_EDITOR_PATH, nullptr, nullptr, argv.data(), envp.data()), 0);

    bool started = false;
    for (int i = 0; i < 500 && !started; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        started = HoldsPrivateFolder(folder.path("tmp"));
    }
    ASSERT_TRUE(started) << "the editor makes its private folder at the start";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(editor, SIGTERM);
    int status = 0;
    waitpid(editor, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_FALSE(HoldsPrivateFolder(folder.path("tmp")));
}

} // namespace
} // namespace qw::test
