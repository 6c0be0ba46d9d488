// The command-line tool's roads to Export As, run as a separate process.
#include "cli/CliRun.h"
#include "export/ExportPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qw::test {
namespace {

const std::string Hip = std::string(QW_TEST_DATA) + "/corpus/hip.hip";

bool StartsWith(const Bytes& bytes, const std::string& start)
{
    return bytes.size() >= start.size() && std::equal(start.begin(), start.end(), bytes.begin(),
                                                      [](char a, std::uint8_t b) { return std::uint8_t(a) == b; });
}

TEST(ExportCli, ConvertWritesEachExportFormatByItsExtension)
{
    const struct {
        std::vector<std::string> Arguments; // after "convert HIP -o"
        QStringList Files;
        std::string Start;                  // of the first file
        int PngColorType;                   // byte 25 of a PNG: 2 RGB, 3 palette; -1 not a PNG
    } cases[] = {
        {{"out.xex"}, {"out.xex"}, "\xFF\xFF", -1},
        {{"out.asm"}, {"out.asm", "out.dat"}, "; Atari Quiltwork", -1},
        {{"out.bmp"}, {"out.bmp"}, "BM", -1},
        {{"out.gif"}, {"out.gif"}, "GIF8", -1},
        {{"out.png"}, {"out.png"}, "\x89PNG", 2},
        {{"out.png", "--indexed"}, {"out.png"}, "\x89PNG", 3},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        std::vector<std::string> arguments = {"convert", Hip, "-o", folder.path(c.Arguments[0])};
        arguments.insert(arguments.end(), c.Arguments.begin() + 1, c.Arguments.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.Status, 0) << c.Arguments[0] << ": " << run.Err;
        EXPECT_EQ(FilesIn(folder), c.Files) << c.Arguments[0];
        const Bytes written = ReadAll(folder.path(c.Files[0].toStdString()));
        EXPECT_TRUE(StartsWith(written, c.Start)) << c.Arguments[0];
        if (c.PngColorType >= 0) {
            EXPECT_EQ(written.size() > 25 ? written[25] : -1, c.PngColorType) << c.Arguments.back();
        }
    }
}

TEST(ExportCli, ABatchExportsEveryInput)
{
    const TempFolder folder;
    const std::string mic = std::string(QW_TEST_DATA) + "/corpus/mic-colors.mic";
    const CliRun run = RunCli({"convert", Hip, mic, "--to", "xex", "--output-dir", folder.path("")});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(FilesIn(folder), QStringList({"hip.xex", "mic-colors.xex"}));
}

// A CIN picture whose registers change on every line shows far more colours
// than an indexed file holds: the export is written, and the user is told.
TEST(ExportCli, AnIndexedExportOfMoreColoursThanItHoldsSaysSo)
{
    constexpr std::size_t ScreenBytes = 2 * 7680;
    Bytes cin(ScreenBytes + 4 * 256);
    for (std::size_t i = 0; i < ScreenBytes; ++i)
        cin[i] = static_cast<std::uint8_t>(i * 37 + i / 40);
    for (std::size_t table = 1; table < 4; ++table)
        for (std::size_t line = 0; line < 256; ++line)
            cin[ScreenBytes + table * 256 + line] = static_cast<std::uint8_t>((line * 2 + table * 34) & 0xFE);
    const TempFolder folder;
    const std::string input = folder.write("lines.cin", cin);
    for (const char* output : {"lines.gif", "lines.bmp"}) {
        const CliRun run = RunCli({"convert", input, "-o", folder.path(output)});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_NE(run.Err.find(folder.path(output) + ": the picture shows "), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("colours; an indexed file holds 256: the nearest were used"), std::string::npos)
            << run.Err;
    }
    EXPECT_EQ(RunCli({"convert", Hip, "-o", folder.path("few.gif")}).Err, "") << "a picture of few colours fits";
}

TEST(ExportCli, AFailureIsOneLineAndLeavesNoFile)
{
    const TempFolder folder;
    for (const std::string extension : {".xex", ".asm", ".bmp", ".png", ".gif"}) {
        // The message names the file that could not be written (for ASM the data file, written first).
        const std::string missing = folder.path("missing/out");
        const CliRun run = RunCli({"convert", Hip, "-o", missing + extension, "--indexed"});
        EXPECT_EQ(run.Status, 1) << extension;
        EXPECT_EQ(run.Err.rfind("quiltwork-cli: " + missing + ".", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find(": No such file or directory"), std::string::npos) << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    }
    EXPECT_TRUE(FilesIn(folder).isEmpty());

    const CliRun misuse = RunCli({"render", Hip, "-o", folder.path("out.png"), "--indexed"});
    EXPECT_EQ(misuse.Status, 2);
    EXPECT_NE(misuse.Err.find("--indexed applies only to convert, import and effect"), std::string::npos) << misuse.Err;
}

} // namespace
} // namespace qw::test
