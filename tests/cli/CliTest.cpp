// The command-line tool, run as a separate process on fixtures made here.
#include "cli/CliRun.h"
#include "support/CliFailure.h"
#include "support/MicFiles.h"
#include "support/TestPicture.h"

#include "palette/AtariPalette.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace qw::test {
namespace {

// Bit depth and colour type from a PNG file's header.
std::pair<int, int> PngDepthAndColorType(const Bytes& png)
{
    return png.size() > 25 ? std::pair<int, int>{png[24], png[25]} : std::pair<int, int>{-1, -1};
}

std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(entry.path().string());
    return names;
}

class CliTest : public ::testing::Test {
protected:
    TempFolder folder;
    const Bytes micBytes = MicFile();
    const std::string mic = folder.write("picture.mic", micBytes);
};

TEST_F(CliTest, InfoPrintsKindSizeAndRegistersOfAFreshOpen)
{
    const std::string micBlock = "type: MIC\n"
                                 "size: 160x192\n"
                                 "colors1: 00 36 84 CA 00 00 00 00 00 00 00 00 00 00 00 00\n"
                                 // a freshly started editor applies the CIN defaults before reading
                                 "colors2: 00 10 20 30 40 50 60 70 80 90 A0 B0 C0 D0 E0 F0\n";
    const CliRun alone = RunCli({"info", mic});
    EXPECT_EQ(alone.Status, 0);
    EXPECT_EQ(alone.Err, "");
    EXPECT_EQ(alone.Out, "file: " + mic + "\n" + micBlock);

    // A GR9 file opened first must not leave its defaults to the next file.
    Bytes gr9Bytes = PatternBytes(MicScreenBytes, 2);
    gr9Bytes.insert(gr9Bytes.end(), {0x30, 0x02, 0x04, 0x06});
    const std::string gr9 = folder.write("gray.gr9", gr9Bytes);
    const CliRun both = RunCli({"info", gr9, mic});
    EXPECT_EQ(both.Status, 0);
    EXPECT_EQ(both.Out, "file: " + gr9 + "\n" +
                            "type: GR9\n"
                            "size: 160x192\n"
                            "colors1: 30 02 04 06 00 00 00 00 00 00 00 00 00 00 00 00\n"
                            "colors2: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
                            "file: " + mic + "\n" + micBlock);
}

TEST_F(CliTest, RenderShowsEveryColumnInThePaletteAsked)
{
    Bytes paletteFile(768);
    for (std::size_t i = 0; i < paletteFile.size(); ++i)
        paletteFile[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const std::string act = folder.write("custom.act", paletteFile);
    Palette adjusted;
    GeneratePalette(adjusted, 0, 240, 100);

    const struct {
        std::vector<std::string> Options;
        const std::uint8_t* Triples;
    } cases[] = {
        {{}, DefaultPalette().data()},
        {{"--adjust", "0,240,100"}, adjusted.PaletteRGB.data()},
        {{"--palette", act}, paletteFile.data()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options.empty() ? "built-in palette" : c.Options.front());
        const std::string png = folder.path("shown.png");
        std::vector<std::string> arguments = {"render", mic, "-o", png};
        arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
        const CliRun run = RunCli(arguments);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(PngDepthAndColorType(ReadAll(png)), (std::pair<int, int>{8, 2})); // RGB, no alpha
        const QImage image(QString::fromStdString(png));
        ASSERT_EQ(image.size(), QSize(320, 192));
        int wrong = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 320; ++x) {
                const std::uint8_t* rgb = c.Triples + 3 * MicRegisters[MicIndex(micBytes, x / 2, y)];
                wrong += image.pixel(x, y) != qRgb(rgb[0], rgb[1], rgb[2]);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(CliTest, ValuesAreGreyLevels)
{
    const std::string png = folder.path("values.png");
    const CliRun run = RunCli({"values", mic, "-o", png});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(PngDepthAndColorType(ReadAll(png)), (std::pair<int, int>{8, 0})); // 8-bit greyscale
    const QImage image(QString::fromStdString(png));
    ASSERT_EQ(image.size(), QSize(320, 192));
    int wrong = 0;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 320; ++x)
            wrong += qRed(image.pixel(x, y)) != MicIndex(micBytes, x / 2, y) << 4;
    EXPECT_EQ(wrong, 0);
}

TEST_F(CliTest, ConvertWritesTheFormatOfTheOutputExtension)
{
    // The kind's extension in another case is the name the user gave: that
    // file is written, not a twin with a lower-case extension.
    const CliRun same = RunCli({"convert", mic, "-o", folder.path("copy.MIC")});
    EXPECT_EQ(same.Status, 0);
    EXPECT_EQ(same.Err, "");
    EXPECT_EQ(ReadAll(folder.path("copy.MIC")), micBytes);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder.path("copy.mic"))));

    // MIC's values would show nothing in GR9, whose sixteen luminances of
    // one hue the copy takes by colour instead; the user is told.
    const CliRun gr9 = RunCli({"convert", mic, "-o", folder.path("copy.gr9")});
    EXPECT_EQ(gr9.Status, 0);
    EXPECT_EQ(gr9.Err, "quiltwork-cli: " + folder.path("copy.gr9") + ": the colours were matched to those GR9 can show\n");
    EXPECT_EQ(ReadAll(folder.path("copy.gr9")).size(), MicScreenBytes + 4);

    EXPECT_EQ(RunCli({"render", mic, "-o", folder.path("render.png")}).Status, 0);
    EXPECT_EQ(RunCli({"convert", mic, "-o", folder.path("convert.png")}).Status, 0);
    EXPECT_EQ(ReadAll(folder.path("convert.png")), ReadAll(folder.path("render.png")));

    // A CIN of 200 lines, as other programs wrote them, keeps 192; --quiet
    // leaves the note out.
    const std::string tall = folder.write("tall.cin", Bytes(16004, 0x11));
    const CliRun cin = RunCli({"convert", tall, "-o", folder.path("tall-copy.cin")});
    EXPECT_EQ(cin.Status, 0);
    EXPECT_EQ(cin.Err, "quiltwork-cli: " + tall +
                           ": This CIN file has 200 lines; a CIN picture has 192, so the last 8 lines are not kept.\n");
    EXPECT_EQ(ReadAll(folder.path("tall-copy.cin")).size(), 16384u);
    EXPECT_EQ(RunCli({"convert", tall, "-o", folder.path("quiet.cin"), "--quiet"}).Err, "");
}

TEST_F(CliTest, BatchConvertsEachInputAndGoesOnAfterAFailure)
{
    const std::string second = folder.write("second.mic", MicFile(2));
    const std::string refused = folder.write("broken.pic", PatternBytes(100));
    std::filesystem::create_directory(folder.path("elsewhere"));
    const std::string sameName = folder.write("elsewhere/picture.mic", MicFile(3));
    const std::string out = folder.path("out");
    std::filesystem::create_directory(out);

    const CliRun run = RunCli({"convert", mic, refused, second, sameName, "--to", "mic", "--output-dir", out});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 2) << run.Err;
    EXPECT_NE(run.Err.find(refused), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(sameName), std::string::npos) << run.Err; // would overwrite the first picture's output
    EXPECT_EQ(FilesIn(out), (std::set<std::string>{out + "/picture.mic", out + "/second.mic"}));
    EXPECT_EQ(ReadAll(out + "/picture.mic"), micBytes);
    EXPECT_EQ(ReadAll(out + "/second.mic"), MicFile(2));
}

TEST_F(CliTest, FailuresExitWithOneLineNamingTheCauseAndWriteNothing)
{
    folder.write("notes.txt", Bytes(10, 'x'));
    folder.write("photo.png", Bytes(10, 'x'));
    folder.write("wrong.pic", PatternBytes(2000)); // no PIC magic
    folder.write("short.act", Bytes(767, 1));
    const auto at = [this](const std::string& name) { return folder.path(name); };
    constexpr int FileFailed = 1;
    constexpr int Misuse = 2;

    const struct {
        std::vector<std::string> Arguments;
        std::string Named; // what the message must name
        int Status;
    } cases[] = {
        {{"render", at("missing.mic"), "-o", at("a.png")}, at("missing.mic"), FileFailed},
        {{"info", at("missing.mic")}, at("missing.mic"), FileFailed},
        {{"render", at("notes.txt"), "-o", at("a.png")}, at("notes.txt"), FileFailed},
        {{"convert", at("photo.png"), "-o", at("a.mic")}, at("photo.png"), FileFailed},
        {{"convert", at("wrong.pic"), "-o", at("a.mic")}, at("wrong.pic"), FileFailed},
        {{"convert", mic, "-o", at("nowhere/a.gr9")}, at("nowhere/a.gr9"), FileFailed},
        {{"render", mic, "-o", at("nowhere/a.png")}, at("nowhere/a.png"), FileFailed},
        {{"convert", mic, "--to", "gr9", "--output-dir", at("nowhere")}, at("nowhere"), FileFailed},
        {{"render", mic, "-o", at("a.png"), "--palette", at("none.act")}, at("none.act"), FileFailed},
        {{"render", mic, "-o", at("a.png"), "--palette", at("short.act")}, at("short.act"), FileFailed},
        {{"convert", mic, "-o", at("a.pic")}, at("a.pic"), Misuse},
        {{"convert", mic, "--to", "txt", "--output-dir", folder.path("")}, "txt", Misuse},
        {{"render", mic, "-o", at("a.png"), "--adjust", "0,240"}, "--adjust", Misuse},
        {{"render", mic, "-o", at("a.png"), "--adjust", "0,x,100"}, "--adjust", Misuse},
        {{"render", mic, "-o", at("a.png"), "--palette", at("short.act"), "--adjust", "0,240,100"}, "--palette", Misuse},
        {{"render", mic, "-o", at("a.png"), "--frobnicate"}, "--frobnicate", Misuse},
        {{"render", mic}, "-o", Misuse},
        {{"convert", mic, at("second.mic"), "-o", at("a.mic")}, "-o", Misuse},
        {{"convert", mic, "-o", at("a.mic"), "--jobs", "2"}, "--jobs", Misuse},
        {{"convert", mic, "--to", "gr9", "--output-dir", folder.path(""), "--jobs", "0"}, "--jobs 0", Misuse},
        {{"convert", mic, "--to", "gr9", "--output-dir", folder.path(""), "-j", "33"}, "--jobs", Misuse},
        {{"info", mic, "--quiet", "-q"}, "-q", Misuse},
        {{"paint", mic}, "paint", Misuse},
        {{}, "command", Misuse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Arguments));
        const std::set<std::string> before = FilesIn(folder.path(""));
        ExpectOneLineFailure(RunCli(c.Arguments), c.Status, {c.Named});
        EXPECT_EQ(FilesIn(folder.path("")), before);
    }
}

TEST_F(CliTest, HelpPrintsUsageAndVersionTheVersion)
{
    const CliRun help = RunCli({"convert", "--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out.rfind("Usage: quiltwork-cli COMMAND", 0), 0u) << help.Out;
    EXPECT_EQ(help.Err, "");
    for (const char* option : {"\n  -q, --quiet ", "\n  -j, --jobs N "})
        EXPECT_NE(help.Out.find(option), std::string::npos) << option;

    const CliRun version = RunCli({"info", "--version", "missing.mic"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "quiltwork-cli " QW_VERSION "\n");
    EXPECT_EQ(version.Err, "");
}

} // namespace
} // namespace qw::test
