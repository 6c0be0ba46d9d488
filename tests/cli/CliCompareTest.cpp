// Which type suits a photograph, from the command line: --compare, the
// output extension .best and --dither auto.
#include "cli/CliRun.h"
#include "support/MicFiles.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace qw::test {
namespace {

// A photograph-like picture: smooth gradients that a few registers show only
// in bands, so that types and dithers differ.
QImage Gradients()
{
    QImage image(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 95, 128 + y, 255 - x * 2));
    return image;
}

struct TypeLine {
    std::string Type;
    double Viewing = 0;
    double Mean = 0;
    std::string Dither;
};

// The type lines of a comparison table, in their order.
std::vector<TypeLine> TypeLines(const std::string& table)
{
    std::vector<TypeLine> lines;
    std::istringstream text(table);
    std::string line;
    while (std::getline(text, line)) {
        std::istringstream fields(line);
        TypeLine typeLine;
        if (line.rfind("  ", 0) == 0 && fields >> typeLine.Type >> typeLine.Viewing >> typeLine.Mean >> typeLine.Dither)
            lines.push_back(typeLine);
    }
    return lines;
}

// The viewing ΔE --report prints.
double ViewingDifference(const CliRun& run)
{
    const std::string marker = "viewing ΔE ";
    const std::size_t at = run.Out.find(marker);
    EXPECT_NE(at, std::string::npos) << run.Out << run.Err;
    return at == std::string::npos ? -1 : std::stod(run.Out.substr(at + marker.size()));
}

class CliCompareTest : public testing::Test {
protected:
    TempFolder folder;
    const std::string photo = [this] {
        const std::string path = folder.path("photo.png");
        Gradients().save(QString::fromStdString(path));
        return path;
    }();
};

TEST_F(CliCompareTest, CompareListsEveryTypeClosestFirstAndWritesNothing)
{
    const CliRun run = RunCli({"convert", photo, "--compare"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out.rfind(photo + ":\n", 0), 0u) << run.Out;
    const std::vector<TypeLine> lines = TypeLines(run.Out);
    std::map<std::string, int> seen;
    for (const TypeLine& line : lines)
        ++seen[line.Type];
    EXPECT_EQ(seen, (std::map<std::string, int>{{"CIN", 1}, {"G10", 1}, {"HIP", 1}, {"INP", 1}, {"MIC", 1},
                                                 {"PZM", 1}, {"RAW", 1}, {"RIP", 1}}));
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_LE(lines[i - 1].Viewing, lines[i].Viewing) << lines[i].Type;
    for (const TypeLine& line : lines)
        EXPECT_EQ(line.Dither, "none");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path("")), {}), 1); // the photograph alone
}

// The type the comparison puts first is written, under its own extension,
// and comes out as close as the comparison said.
TEST_F(CliCompareTest, BestWritesTheTypeThatComesClosest)
{
    const TypeLine best = TypeLines(RunCli({"convert", photo, "--compare"}).Out).front();
    std::string extension = "." + best.Type;
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    const CliRun single = RunCli({"convert", photo, "-o", folder.path("single.best"), "--report"});
    ASSERT_EQ(single.Status, 0) << single.Err;
    EXPECT_TRUE(std::filesystem::exists(folder.path("single" + extension))) << single.Err;
    EXPECT_FALSE(std::filesystem::exists(folder.path("single.best")));
    EXPECT_NE(single.Err.find("single" + extension), std::string::npos) << single.Err;
    EXPECT_NEAR(ViewingDifference(single), best.Viewing, 0.005);

    // A file of that name that the user did not name is never written over.
    const Bytes written = ReadAll(folder.path("single" + extension));
    const CliRun again = RunCli({"convert", photo, "-o", folder.path("single.best")});
    EXPECT_EQ(again.Status, 1);
    EXPECT_NE(again.Err.find("already exists"), std::string::npos) << again.Err;
    EXPECT_EQ(ReadAll(folder.path("single" + extension)), written);

    // In a batch an Atari picture has no best type: it fails, the photograph
    // is still written.
    std::filesystem::create_directory(folder.path("out"));
    const std::string mic = folder.write("atari.mic", MicFile());
    const CliRun batch = RunCli({"convert", mic, photo, "--to", "best", "--output-dir", folder.path("out")});
    EXPECT_EQ(batch.Status, 1);
    EXPECT_NE(batch.Err.find("atari.mic: only a PC picture"), std::string::npos) << batch.Err;
    EXPECT_TRUE(std::filesystem::exists(folder.path("out/photo" + extension))) << batch.Err;
    EXPECT_FALSE(std::filesystem::exists(folder.path("out/atari.best")));
}

// --dither auto keeps the dither whose result looks closest from a viewing
// distance: no single dither does better.
TEST_F(CliCompareTest, AutoDitherIsNeverFartherThanAnyDither)
{
    const auto viewingWith = [&](const std::string& dither) {
        const CliRun run = RunCli({"convert", photo, "-o", folder.path("photo.inp"), "--dither", dither, "--report"});
        EXPECT_EQ(run.Status, 0) << dither << ": " << run.Err;
        return ViewingDifference(run);
    };
    const double automatic = viewingWith("auto");
    for (const char* dither : {"none", "floyd-steinberg", "jarvis", "stucki", "burkes", "fan", "sierra3", "sierra2",
                               "sierra-lite", "atkinson", "shiau-fan4", "shiau-fan5"})
        EXPECT_LE(automatic, viewingWith(dither) + 0.005) << dither;

    const std::vector<TypeLine> compared = TypeLines(RunCli({"convert", photo, "--compare", "--dither", "auto"}).Out);
    ASSERT_EQ(compared.size(), 8u);
    EXPECT_TRUE(std::any_of(compared.begin(), compared.end(), [](const TypeLine& line) { return line.Dither != "none"; }))
        << "a gradient this smooth looks closer dithered in some type";
}

TEST_F(CliCompareTest, CompareTakesPcPicturesOnly)
{
    const std::string mic = folder.write("atari.mic", MicFile());
    const CliRun run = RunCli({"convert", mic, "--compare"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("--compare applies only to convert with a PC picture"), std::string::npos) << run.Err;
}

} // namespace
} // namespace qw::test
