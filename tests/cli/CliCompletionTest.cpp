// The bash completion of data/quiltwork-cli.bash, run through bash's own
// completion variables on partial command lines, and its word lists held
// against the program's --help and tables.
#include "cli/CliRun.h"
#include "cli/HelpOptions.h"
#include "support/TestPicture.h"

#include "effects/EffectTable.h"
#include "export/PictureExport.h"
#include "formats/PictureKinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace qw::test {
namespace {

using Words = std::set<std::string>;

const std::string CompletionFile =
    (std::filesystem::path(QW_TEST_DATA).parent_path().parent_path() / "data/quiltwork-cli.bash").string();

class CliCompletion : public testing::Test {
protected:
    CliCompletion()
    {
        for (const char* name : {"a.mic", "B.MIC", "photo.JPG", "indexed.bmp", "notes.txt", "colors.act"})
            folder.write(name, Bytes(1, 0));
        std::filesystem::create_directory(folder.path("pictures"));
    }

    // What the completion offers for the words typed so far, the last being
    // the one completed, in the work folder; the command is the built tool.
    Words complete(const std::vector<std::string>& typed) const
    {
        std::string script = "cd '" + folder.path("") + "' && source '" + CompletionFile + "' && COMP_WORDS=('" +
                             std::string(QW_CLI_PATH) + "'";
        for (const std::string& word : typed)
            script += " '" + word + "'";
        // Outside a completion compopt fails, so the function's status says nothing.
        script += ") && COMP_CWORD=" + std::to_string(typed.size()) + " && { _quiltwork_cli \"${COMP_WORDS[0]}\" " +
                  "\"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"; printf '%s\\n' \"${COMPREPLY[@]}\"; }";
        const CliRun run = RunProgram("/bin/bash", {"--norc", "-c", script});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        const std::vector<std::string> lines = LinesOf(run.Out);
        Words offered(lines.begin(), lines.end());
        offered.erase("");
        return offered;
    }

    TempFolder folder;
};

TEST_F(CliCompletion, OffersWhatEachPlaceOfTheLineTakes)
{
    const struct {
        std::vector<std::string> Typed;
        Words Offered;
    } cases[] = {
        {{"co"}, {"convert"}},
        {{"convert", ""}, {"a.mic", "B.MIC", "photo.JPG", "indexed.bmp", "pictures"}},
        {{"info", "a.mic", ""}, {"a.mic", "B.MIC", "pictures"}},
        {{"import", ""}, {"indexed.bmp", "pictures"}},
        {{"render", "a.mic", "-o", ""}, {"a.mic", "B.MIC", "indexed.bmp", "pictures"}},
        {{"convert", "a.mic", "--palette", ""}, {"colors.act", "pictures"}},
        {{"convert", "a.mic", "--to", "x"}, {"xex"}},
        {{"convert", "a.mic", "--output-dir", ""}, {"pictures"}},
        {{"convert", "a.mic", "--fit", "f"}, {"fit", "fill"}},
        {{"convert", "a.mic", "--dither", "si"}, {"sierra3", "sierra2", "sierra-lite"}},
        {{"convert", "a.mic", "--registers", ""}, {"auto", "first"}},
        {{"convert", "a.mic", "--jobs", ""}, {}},
        {{"convert", "a.mic", "--qu"}, {"--quiet"}},
        {{"effect", "gaussian-"}, {"gaussian-blur", "gaussian-soft"}},
        {{"effect", "--seed", "4", "gaussian-"}, {"gaussian-blur", "gaussian-soft"}},
        {{"effect", "blur", ""}, {"a.mic", "B.MIC", "pictures"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Typed));
        EXPECT_EQ(complete(c.Typed), c.Offered);
    }
}

TEST_F(CliCompletion, ItsListsAreThoseOfTheProgram)
{
    const std::string help = RunCli({"--help"}).Out;
    EXPECT_EQ(complete({"convert", "-"}), OptionsNamed(help));
    EXPECT_EQ(complete({"convert", "a.mic", "--dither", ""}), HelpValues(help, "--dither"));
    EXPECT_EQ(complete({"convert", "a.mic", "--fit", ""}), HelpValues(help, "--fit"));
    EXPECT_EQ(complete({"render", "a.mic", "--display", ""}), HelpValues(help, "--display"));

    Words effects;
    for (const EffectSpec& effect : Effects())
        effects.insert(effect.cliName());
    EXPECT_EQ(complete({"effect", ""}), effects);

    Words written = {"png", "best"}; // best: the type a PC picture comes closest in
    for (const PictureKind& kind : Kinds())
        written.insert(std::string(kind.SaveExtension).substr(1));
    for (const ExportFormatInfo& format : ExportFormats())
        written.insert(std::string(format.Extension).substr(1));
    EXPECT_EQ(complete({"convert", "a.mic", "--to", ""}), written);

    // A file of every extension a reader takes, in the case the table has.
    Words readable = {"pictures", "a.mic", "B.MIC"};
    for (const std::string& extension : ReadableExtensions())
        readable.insert(folder.write("picture" + extension, Bytes(1, 0)).substr(folder.path("").size()));
    EXPECT_EQ(complete({"info", ""}), readable);
}

} // namespace
} // namespace qw::test
