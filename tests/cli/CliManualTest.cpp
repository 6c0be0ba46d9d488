// The manual pages in data/, written by hand, held against what the
// programs say of themselves in --help: the same options, and for
// quiltwork-cli the same effects with the same parameters.
#include "cli/CliRun.h"
#include "cli/HelpOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <vector>

namespace qw::test {
namespace {

std::string ManualPage(const std::string& name)
{
    const Bytes page = ReadAll(
        (std::filesystem::path(QW_TEST_DATA).parent_path().parent_path() / "data" / (name + ".1")).string());
    return Text(page);
}

// The text a reader sees: comments left out, dashes and fonts resolved.
std::string Unformatted(const std::string& page)
{
    std::string text = std::regex_replace(page, std::regex(R"(^\.\\".*\n)", std::regex::multiline), "");
    text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

// --help's effects, one line for each effect ("blur Effects > Filters >
// Blur") and one for each parameter ("P1 Range 1..500, default 100").
std::vector<std::string> HelpEffects(const std::string& help)
{
    std::vector<std::string> entries;
    const std::vector<std::string> lines = LinesOf(help.substr(help.find("\nEffects")));
    // The first lines are an empty one and the heading's two.
    for (std::size_t i = 3; i < lines.size(); ++i)
        entries.push_back(std::regex_replace(std::regex_replace(lines[i], std::regex("^ +"), ""), std::regex(" {2,}"), " "));
    return entries;
}

// The page's effects, in the same lines: ".TP", ".B name", its menu item
// ending in a full stop, and after each ".br" a parameter.
std::vector<std::string> PageEffects(const std::string& page)
{
    const std::string text = Unformatted(page);
    const std::size_t start = text.find(".SH EFFECTS");
    const std::vector<std::string> lines = LinesOf(text.substr(start, text.find(".SH", start + 1) - start));
    std::vector<std::string> entries;
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i] == ".TP" && lines[i + 1].rfind(".B ", 0) == 0)
            entries.push_back(lines[i + 1].substr(3) + " " + lines[i + 2].substr(0, lines[i + 2].size() - 1));
        else if (lines[i] == ".br")
            entries.push_back(lines[i + 1]);
    }
    return entries;
}

TEST(CliManual, EachPageNamesTheOptionsOfItsProgramsHelp)
{
    const struct {
        const char* Page;
        const char* Program;
    } programs[] = {{"quiltwork-cli", QW_CLI_PATH}, {"quiltwork", QW_EDITOR_PATH}};
    for (const auto& program : programs) {
        SCOPED_TRACE(program.Page);
        const CliRun help = RunProgram(program.Program, {"--help"});
        ASSERT_EQ(help.Status, 0);
        EXPECT_EQ(OptionsNamed(Unformatted(ManualPage(program.Page))), OptionsNamed(help.Out));
    }
}

TEST(CliManual, TheEffectsAreThoseOfHelpWithTheirParameters)
{
    const std::vector<std::string> listed = HelpEffects(RunCli({"--help"}).Out);
    ASSERT_GT(listed.size(), 30u);
    EXPECT_EQ(PageEffects(ManualPage("quiltwork-cli")), listed);
}

} // namespace
} // namespace qw::test
