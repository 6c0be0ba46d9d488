#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

using Action = EditorArguments::Action;

TEST(EditorCommandLine, HelpAndVersionWinFilesAreKeptInOrderUnknownOptionsAreMisuse)
{
    const struct {
        std::vector<std::string> Arguments;
        Action Expected;
        std::vector<std::string> Files;
    } cases[] = {
        {{}, Action::Run, {}},
        {{"a.mic", "b.png"}, Action::Run, {"a.mic", "b.png"}},
        {{"a.mic", "--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"--frobnicate", "--version"}, Action::Version, {}},
        {{"--frobnicate", "a.mic"}, Action::Misuse, {}},
        {{"--", "--help", "-"}, Action::Run, {"--help", "-"}},
        {{"-"}, Action::Run, {"-"}},
    };
    for (const auto& c : cases) {
        const EditorArguments parsed = ParseEditorArguments(c.Arguments);
        EXPECT_EQ(parsed.Request, c.Expected) << testing::PrintToString(c.Arguments);
        EXPECT_EQ(parsed.Files, c.Files) << testing::PrintToString(c.Arguments);
    }
    EXPECT_EQ(ParseEditorArguments({"--frobnicate"}).Error, "unknown option --frobnicate");
}

} // namespace
} // namespace qw::test
