// PC pictures through the command-line tool: the remap of convert and the
// import of indexed pictures, on pictures made here.
#include "cli/CliRun.h"
#include "support/CliFailure.h"
#include "support/MicFiles.h"
#include "support/StripePictures.h"
#include "support/TestPicture.h"

#include "convert/TargetColors.h"
#include "palette/AtariPalette.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace qw::test {
namespace {

// Well apart, so that each keeps an Atari colour of its own.
const std::array<QRgb, 4> StripeColors = {qRgb(0, 0, 0), qRgb(200, 40, 40), qRgb(40, 200, 40), qRgb(60, 60, 220)};

Color ColorOf(QRgb rgb) { return MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

// A smooth gradient whose first four pixels are the stripe colours, so that
// these become the first colour list entries; every adjustment, dithering
// and register choice changes how the gradient is matched.
QImage Photo()
{
    QImage image(320, 192, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 319, y * 255 / 191, 255 - x * 255 / 319));
    for (int i = 0; i < 4; ++i)
        image.setPixel(i, 0, StripeColors[i]);
    return image;
}

// The register index of the middle of each stripe on a few rows, or -1 where
// the rows of a stripe disagree.
std::array<int, 4> StripeIndexes(const Bytes& mic)
{
    std::array<int, 4> indexes{};
    for (int stripe = 0; stripe < 4; ++stripe) {
        const int column = 40 * stripe + 20;
        indexes[stripe] = MicIndex(mic, column, 0);
        for (const int row : {1, 95, 191})
            if (MicIndex(mic, column, row) != indexes[stripe])
                indexes[stripe] = -1;
    }
    return indexes;
}

std::string TypeLine(const std::string& info)
{
    const std::size_t start = info.find("type: ");
    return start == std::string::npos ? std::string() : info.substr(start, info.find('\n', start) - start);
}

class CliRemapTest : public ::testing::Test {
protected:
    TempFolder folder;
    const Palette palette;

    std::string save(const QImage& image, const std::string& name) const
    {
        const std::string path = folder.path(name);
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        return path;
    }

    // The register a colour gets: the nearest Atari colour, even for every type but G10.
    std::uint8_t Register(QRgb color) const
    {
        return AverageColorAtari(ColorOf(color), palette.AtariPalette) & 0xFE;
    }
};

TEST_F(CliRemapTest, ConvertedPcPictureReadsBackAsTheTypeOfTheOutput)
{
    const std::string photo = save(Photo(), "photo.png");
    for (const char* type : {"MIC", "INP", "G10", "RAW", "HIP", "CIN", "RIP", "PZM"}) {
        SCOPED_TRACE(type);
        const std::string output = folder.path("photo." + QString(type).toLower().toStdString());
        const CliRun convert = RunCli({"convert", photo, "-o", output});
        ASSERT_EQ(convert.Status, 0) << convert.Err;
        EXPECT_EQ(convert.Err, "");
        const CliRun info = RunCli({"info", output});
        EXPECT_EQ(info.Status, 0) << info.Err;
        EXPECT_EQ(TypeLine(info.Out), std::string("type: ") + type);
    }
}

TEST_F(CliRemapTest, BatchConvertsPcPicturesAmongAtariOnes)
{
    const std::string photo = save(Photo(), "photo.png");
    const std::string mic = folder.write("picture.mic", Bytes(MicScreenBytes + 4, 0));
    const std::string out = folder.path("out");
    std::filesystem::create_directory(out);
    const CliRun run = RunCli({"convert", photo, mic, "--to", "rip", "--output-dir", out, "--dither", "fan"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    for (const char* name : {"/photo.rip", "/picture.rip"})
        EXPECT_EQ(TypeLine(RunCli({"info", out + name}).Out), "type: RIP") << name;
}

TEST_F(CliRemapTest, MicRegistersComeFromTheColourListCellByCell)
{
    const std::string stripes = save(StripesPicture(StripeColors), "stripes.bmp");
    const struct {
        std::vector<std::string> Options;
        std::array<int, 4> ListIndexOfRegister;
        std::array<int, 4> RegisterOfStripe; // -1: a colour no register holds
    } cases[] = {
        {{"--registers", "first"}, {0, 1, 2, 3}, {0, 1, 2, 3}}, // as the dialog starts: cell i holds colour i
        {{"--registers", "3,2,1,0"}, {3, 2, 1, 0}, {3, 2, 1, 0}},
        // The cells not given keep their colour; a colour two registers hold
        // is written as the lower one.
        {{"--registers", "2,0"}, {2, 0, 2, 3}, {1, -1, 0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Options));
        const std::string output = folder.path("stripes.mic");
        std::vector<std::string> arguments = {"convert", stripes, "-o", output};
        arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
        const CliRun run = RunCli(arguments);
        ASSERT_EQ(run.Status, 0) << run.Err;
        const Bytes mic = ReadAll(output);
        ASSERT_EQ(mic.size(), MicScreenBytes + 4u);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(mic[MicScreenBytes + r], Register(StripeColors[c.ListIndexOfRegister[r]])) << "register " << r;
        const std::array<int, 4> found = StripeIndexes(mic);
        for (int stripe = 0; stripe < 4; ++stripe) {
            if (c.RegisterOfStripe[stripe] >= 0) {
                EXPECT_EQ(found[stripe], c.RegisterOfStripe[stripe]) << "stripe " << stripe;
            }
        }
    }
}

TEST_F(CliRemapTest, AutomaticRegistersAreTheDefault)
{
    // Stripes of four Atari colours: the automatic choice takes exactly
    // those, one register for each stripe.
    const std::array<std::uint8_t, 4> values = {0x96, 0x0E, 0x34, 0xC8};
    const std::string input = save(StripesPicture(StripeColorsOf(palette.AtariPalette, values)), "atari-stripes.png");
    const std::string output = folder.path("atari-stripes.mic");
    const CliRun run = RunCli({"convert", input, "-o", output, "--report"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, input + ": mean ΔE 0.00, viewing ΔE 0.00\n");
    const Bytes mic = ReadAll(output);
    ASSERT_EQ(mic.size(), MicScreenBytes + 4u);
    const std::array<int, 4> found = StripeIndexes(mic);
    for (int stripe = 0; stripe < 4; ++stripe) {
        ASSERT_GE(found[stripe], 0) << stripe;
        EXPECT_EQ(mic[MicScreenBytes + found[stripe]], values[stripe]) << stripe;
    }
}

TEST_F(CliRemapTest, FitPlacesThePictureAndTheMarginTakesRegister0)
{
    // Red and blue halves, half as tall as MIC; register 0 black. Filled,
    // the picture is twice as large and a quarter of each half overflows.
    QImage halves(320, 96, QImage::Format_RGB32);
    for (int y = 0; y < halves.height(); ++y)
        for (int x = 0; x < halves.width(); ++x)
            halves.setPixel(x, y, x < 160 ? qRgb(220, 30, 30) : qRgb(30, 30, 220));
    const std::string input = save(halves, "halves.png");
    const struct {
        std::string Fit;
        int FirstRow;         // the rows the picture covers
        int LastRow;
        int FirstBlueColumn;  // where the halves meet
    } cases[] = {{"crop", 0, 95, 80}, {"fit", 48, 143, 80}, {"fill", 0, 191, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fit);
        const std::string output = folder.path("halves.mic");
        const CliRun run = RunCli({"convert", input, "-o", output, "--fit", c.Fit, "--colors", "00"});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const Bytes mic = ReadAll(output);
        ASSERT_EQ(mic.size(), MicScreenBytes + 4u);
        EXPECT_EQ(mic[MicScreenBytes], 0);
        for (const int row : {0, 47, 48, 95, 96, 143, 144, 191}) {
            const bool covered = row >= c.FirstRow && row <= c.LastRow;
            EXPECT_EQ(MicIndex(mic, 10, row) != 0, covered) << "row " << row;
            if (covered) {
                EXPECT_NE(MicIndex(mic, c.FirstBlueColumn - 1, row), MicIndex(mic, c.FirstBlueColumn, row)) << row;
            }
        }
    }
}

TEST_F(CliRemapTest, FitMarginShowsThePicturesDarkestColour)
{
    // A square of four light colours, none near black: fitted into MIC's
    // wide picture it leaves margins left and right, which the source
    // preview shows black. The automatic registers give the margin the
    // picture's darkest colour, black or near it, whichever register holds it.
    const std::array<QRgb, 4> light = {qRgb(250, 128, 114), qRgb(120, 180, 250), qRgb(240, 230, 80),
                                       qRgb(250, 150, 200)};
    QImage square(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < square.height(); ++y)
        for (int x = 0; x < square.width(); ++x)
            square.setPixel(x, y, light[(y / 16) * 2 + x / 16]);
    const std::string output = folder.path("square.mic");
    const CliRun run = RunCli({"convert", save(square, "square.png"), "-o", output});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const Bytes mic = ReadAll(output);
    ASSERT_EQ(mic.size(), MicScreenBytes + 4u);

    // The square covers columns 32 to 127.
    const int margin = MicIndex(mic, 0, 0);
    for (const int column : {0, 31, 128, 159})
        for (const int row : {0, 95, 191})
            ASSERT_EQ(MicIndex(mic, column, row), margin) << "column " << column << " row " << row;
    const std::uint8_t marginRegister = mic[MicScreenBytes + margin];
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(marginRegister & 0x0F, mic[MicScreenBytes + i] & 0x0F) << "register " << i;
    // Black, or nearer black than any colour of the square.
    const Color shown = palette.AtariPalette[marginRegister];
    const auto squaredDistance = [](Color c, int red, int green, int blue) {
        return (RedOf(c) - red) * (RedOf(c) - red) + (GreenOf(c) - green) * (GreenOf(c) - green) +
               (BlueOf(c) - blue) * (BlueOf(c) - blue);
    };
    for (const QRgb color : light)
        EXPECT_LT(squaredDistance(shown, 0, 0, 0), squaredDistance(shown, qRed(color), qGreen(color), qBlue(color)))
            << std::hex << int(marginRegister);
}

TEST_F(CliRemapTest, GivenColoursStandAndTheRestIsChosenAroundThem)
{
    const std::string stripes = save(StripesPicture(StripeColors), "stripes.png");
    const struct {
        std::vector<std::string> Options;
        std::string Extension;
        std::vector<std::pair<std::size_t, std::uint8_t>> Registers; // file offset from the end, value
    } cases[] = {
        // Luminances are made even except in G10.
        {{"--colors", "0e,35"}, ".mic", {{4, 0x0E}, {3, 0x34}}},
        {{"--colors", "0e,35", "--registers", "first"}, ".mic", {{4, 0x0E}, {3, 0x34}, {2, Register(StripeColors[2])}}},
        {{"--colors", "35"}, ".g10", {{9, 0x35}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Options));
        const std::string output = folder.path("given" + c.Extension);
        std::vector<std::string> arguments = {"convert", stripes, "-o", output};
        arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
        const CliRun run = RunCli(arguments);
        ASSERT_EQ(run.Status, 0) << run.Err;
        const Bytes file = ReadAll(output);
        for (const auto& [fromEnd, value] : c.Registers)
            EXPECT_EQ(file[file.size() - fromEnd], value) << fromEnd;
    }
}

TEST_F(CliRemapTest, ReportPrintsALineForEachConvertedPcPicture)
{
    const std::string photo = save(Photo(), "photo.png");
    const std::string mic = folder.write("picture.mic", Bytes(MicScreenBytes + 4, 0));
    const std::string out = folder.path("out");
    std::filesystem::create_directory(out);
    const CliRun run = RunCli({"convert", photo, mic, "--to", "cin", "--output-dir", out, "--report"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string prefix = photo + ": mean ΔE ";
    ASSERT_EQ(run.Out.rfind(prefix, 0), 0u) << run.Out;
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 1) << run.Out;
    const double difference = std::stod(run.Out.substr(prefix.size()));
    EXPECT_GT(difference, 0);
    EXPECT_LT(difference, 40);
    // From a viewing distance the smooth photograph's bands blur together.
    const std::size_t viewing = run.Out.find(", viewing ΔE ");
    ASSERT_NE(viewing, std::string::npos) << run.Out;
    const double seen = std::stod(run.Out.substr(viewing + std::string(", viewing ΔE ").size()));
    EXPECT_GT(seen, 0);
    EXPECT_LT(seen, difference);
}

TEST_F(CliRemapTest, EachRemapOptionChangesTheConversion)
{
    const std::string photo = save(Photo(), "photo.png");
    const struct {
        std::string Option;
        std::string Value;
        std::string Extension;
    } cases[] = {
        {"--dither", "floyd-steinberg", ".mic"}, {"--dither", "shiau-fan5", ".cin"},
        {"--brightness", "100", ".mic"},         {"--contrast", "-50", ".mic"},
        {"--saturation", "-255", ".mic"},        {"--registers", "0,5,9,14", ".mic"},
        {"--registers", "first", ".rip"},        {"--fit", "crop", ".inp"},
        {"--fit", "fill", ".inp"},               {"--colors", "00,0E", ".mic"},
        {"--registers2", "0,5,9,14", ".raw"}, // only RAW uses the second strip
        {"--colors2", "00,0E,34", ".raw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Option + " " + c.Value);
        const std::string plain = folder.path("plain" + c.Extension);
        const std::string changed = folder.path("changed" + c.Extension);
        ASSERT_EQ(RunCli({"convert", photo, "-o", plain}).Status, 0);
        const CliRun run = RunCli({"convert", photo, "-o", changed, c.Option, c.Value});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_NE(ReadAll(changed), ReadAll(plain));
    }
}

TEST_F(CliRemapTest, FixedBlackCellsIgnoreTheColourGiven)
{
    // The first register of INP is black whatever colour cell 0 is given.
    const std::string photo = save(Photo(), "photo.png");
    const std::vector<std::string> pairs[] = {{"--registers", "0,1,2,3", "3,1,2,3"}, {"--colors", "00,34", "0E,34"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[0]);
        ASSERT_EQ(RunCli({"convert", photo, "-o", folder.path("zero.inp"), pair[0], pair[1]}).Status, 0);
        ASSERT_EQ(RunCli({"convert", photo, "-o", folder.path("three.inp"), pair[0], pair[2]}).Status, 0);
        EXPECT_EQ(ReadAll(folder.path("three.inp")), ReadAll(folder.path("zero.inp")));
    }
}

TEST_F(CliRemapTest, ImportTakesPaletteIndicesAsAtariData)
{
    for (const char* input : {"indexed.bmp", "indexed.png"}) {
        SCOPED_TRACE(input);
        const std::string indexed = save(IndexedStripes(StripeColors), input);
        const std::string output = folder.path("imported.mic");
        const CliRun run = RunCli({"import", indexed, "-o", output});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const Bytes mic = ReadAll(output);
        ASSERT_EQ(mic.size(), MicScreenBytes + 4u);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(mic[MicScreenBytes + r], AverageColorAtari(ColorOf(StripeColors[r]), palette.AtariPalette));
        EXPECT_EQ(StripeIndexes(mic), (std::array<int, 4>{0, 1, 2, 3}));
    }

    const std::string shown = folder.path("imported.png");
    ASSERT_EQ(RunCli({"import", folder.path("indexed.bmp"), "-o", shown}).Status, 0);
    EXPECT_EQ(QImage(QString::fromStdString(shown)).size(), QSize(320, 192));
}

TEST_F(CliRemapTest, FailuresNameTheCauseAndWriteNothing)
{
    const std::string photo = save(Photo(), "photo.png");
    const std::string trueColor =
        save(StripesPicture(StripeColors).convertToFormat(QImage::Format_RGB888), "true-color.bmp");
    const Bytes png = ReadAll(photo);
    const std::string truncated = folder.write("truncated.png", Bytes(png.begin(), png.begin() + png.size() / 2));
    const std::string notAPicture = folder.write("text.png", Bytes(100, 'x'));
    const auto firstHalf = [this](const std::string& name, const QImage& image) {
        const Bytes whole = ReadAll(save(image, "whole-" + name));
        return folder.write(name, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)));
    };
    const std::string halfBmp = firstHalf("half.bmp", Photo());
    const std::string halfIndexedBmp = firstHalf("half-indexed.bmp", IndexedStripes(StripeColors));
    const std::string halfJpeg = firstHalf("half.jpg", Photo());
    const std::string damaged = "the picture is damaged or incomplete";
    const std::string mic = folder.write("picture.mic", Bytes(MicScreenBytes + 4, 0));
    const std::string out = folder.path("out.mic");
    const std::string targets = ".mic .inp .g10 .raw .hip .cin .rip .pzm";

    constexpr int Misuse = 2;
    const struct {
        std::vector<std::string> Arguments;
        std::vector<std::string> Named; // what the message must name
        int Status = 1;                 // a file failed, or Misuse
    } cases[] = {
        {{"convert", photo, "-o", out, "--dither", "floyd"}, {"--dither floyd", "floyd-steinberg"}, Misuse},
        {{"convert", photo, "-o", out, "--brightness", "256"}, {"--brightness 256", "-255 to 255"}, Misuse},
        {{"convert", photo, "-o", out, "--brightness", "-256"}, {"--brightness -256"}, Misuse},
        {{"convert", photo, "-o", out, "--contrast", "101"}, {"--contrast 101", "-100 to 100"}, Misuse},
        {{"convert", photo, "-o", out, "--saturation", "1.5"}, {"--saturation 1.5"}, Misuse},
        {{"convert", photo, "-o", out, "--registers", "0,1,,2"}, {"--registers 0,1,,2"}, Misuse},
        {{"convert", photo, "-o", out, "--registers", "256"}, {"--registers 256"}, Misuse},
        {{"convert", photo, "-o", out, "--registers", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"}, {"16"}, Misuse},
        {{"convert", photo, "-o", out, "--registers2", "-1"}, {"--registers2 -1"}, Misuse},
        {{"convert", photo, "-o", out, "--registers", "best"}, {"--registers best", "auto, first"}, Misuse},
        {{"convert", photo, "-o", out, "--fit", "stretch"}, {"--fit stretch", "crop, fit, fill"}, Misuse},
        {{"convert", photo, "-o", out, "--colors", "0G"}, {"--colors 0G", "hexadecimal"}, Misuse},
        {{"convert", photo, "-o", out, "--colors", "100"}, {"--colors 100"}, Misuse},
        {{"convert", photo, "-o", out, "--colors2", "1,2,,3"}, {"--colors2 1,2,,3"}, Misuse},
        {{"convert", photo, "-o", out, "--colors", "0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F,10"}, {"16"}, Misuse},
        {{"convert", photo, "-o", out, "--report", "--report"}, {"--report is given twice"}, Misuse},
        {{"convert", mic, "-o", out, "--report"}, {"--report", "PC picture"}, Misuse},
        {{"convert", mic, "-o", out, "--fit", "fill"}, {"--fit", "PC picture"}, Misuse},
        {{"convert", mic, "-o", out, "--contrast", "10"}, {"--contrast", "PC picture"}, Misuse},
        {{"render", photo, "-o", folder.path("a.png"), "--dither", "fan"}, {"--dither"}, Misuse},
        {{"convert", photo, "-o", folder.path("photo.gr9")}, {photo, targets, "photo.gr9"}},
        {{"convert", photo, "-o", folder.path("shown.png")}, {photo, targets}},
        {{"render", photo, "-o", folder.path("shown.png")}, {photo, "convert"}},
        {{"info", photo}, {photo, "convert"}},
        {{"convert", truncated, "-o", out}, {truncated}},
        {{"convert", notAPicture, "-o", out}, {notAPicture}},
        {{"convert", halfBmp, "-o", out}, {halfBmp, damaged}},
        {{"convert", halfIndexedBmp, "-o", out}, {halfIndexedBmp, damaged}},
        {{"convert", halfJpeg, "-o", out}, {halfJpeg, damaged}},
        {{"import", halfIndexedBmp, "-o", out}, {halfIndexedBmp, damaged}},
        {{"import", truncated, "-o", out}, {truncated}},
        {{"import", notAPicture, "-o", out}, {notAPicture}},
        {{"import", trueColor, "-o", out}, {trueColor, "Only 8 Bits Per Pixel !"}},
        {{"import", save(StripesPicture(StripeColors), "photo.jpg"), "-o", out}, {"photo.jpg", ".bmp .gif .png"}},
        {{"import", photo, mic, "-o", out}, {"import takes one file"}, Misuse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Arguments));
        ExpectOneLineFailure(RunCli(c.Arguments), c.Status, c.Named);
        EXPECT_FALSE(std::filesystem::exists(out));
        EXPECT_FALSE(std::filesystem::exists(folder.path("photo.gr9")));
        EXPECT_FALSE(std::filesystem::exists(folder.path("shown.png")));
    }
}

} // namespace
} // namespace qw::test
