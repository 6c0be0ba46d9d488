// The editor started as a program: what it answers before any window exists.
#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qw::test {
namespace {

// The environment without the variables that choose a window system.
std::vector<std::string> WithoutDisplay()
{
    // Starts from the current environment and drops only the variables matched below, so
    // everything else still reaches the editor.
    std::vector<std::string> environment = CurrentEnvironment();
    // rfind(prefix, 0) == 0 is a starts-with test: the prefix is looked for only at position 0, so
    // a variable such as XDISPLAY= is kept.
    std::erase_if(environment, [](const std::string& word) {
        return word.rfind("DISPLAY=", 0) == 0 || word.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
               word.rfind("QT_QPA_PLATFORM=", 0) == 0;
    });
    return environment;
}

TEST(EditorStart, HelpAndVersionNeedNoDisplay)
{
    // With no display variables, a zero status and empty error output show that the version is
    // answered before any window system is needed.
    const CliRun version = RunProgram(QW_EDITOR_PATH, {"--version"}, WithoutDisplay());
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "quiltwork " QW_VERSION "\n");
    EXPECT_EQ(version.Err, "");

    // The file name before --help shows that --help still wins when other arguments come first.
    const CliRun help = RunProgram(QW_EDITOR_PATH, {"picture.mic", "--help"}, WithoutDisplay());
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out.rfind("Usage: quiltwork [FILE...]", 0), 0u) << help.Out;
}

TEST(EditorStart, WithoutAReachableDisplayItSaysSoInOneLine)
{
    std::vector<std::string> unreachable = WithoutDisplay();
    unreachable.push_back("DISPLAY=:7391");
    // Runs twice, once with no display at all and once with a DISPLAY the test expects to be
    // unreachable. Both must fail with status 1 and exactly one newline in the error output.
    for (const auto& environment : {WithoutDisplay(), unreachable}) {
        const CliRun run = RunProgram(QW_EDITOR_PATH, {"picture.mic"}, environment);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err.rfind("quiltwork: ", 0), 0u) << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    }
}

TEST(EditorStart, AnUnknownOptionIsNamed)
{
    std::vector<std::string> environment = WithoutDisplay();
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    // With the offscreen platform the editor can start without a display, so the expected failure
    // comes from the option rather than from a missing display.
    const CliRun run = RunProgram(QW_EDITOR_PATH, {"--frobnicate"}, environment);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "quiltwork: unknown option --frobnicate (see --help)\n");
}

} // namespace
} // namespace qw::test
