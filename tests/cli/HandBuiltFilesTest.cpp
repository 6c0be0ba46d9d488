// Picture files whose every byte the test writes, read by the command-line
// tool: what info, values and a conversion to the same type make of them is
// stated here from the file layouts, not recorded from an earlier build, so
// these cases hold the corpus's readers and writers to the formats rather
// than to themselves.
#include "cli/CliRun.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace {

using namespace qw::test;

constexpr int ScreenLines = 192;
constexpr int BytesPerLine = 40;

struct HandBuiltFile {
    const char* Name;
    std::function<std::uint8_t(int line, int byte)> ScreenByte;
    Bytes ColorBytes;                          // after the screen
    int PixelsPerByte;                         // picture columns each screen byte holds
    std::function<int(int column)> Value;      // the value `values` writes for a column, on every line
    const char* InfoColors;                    // the colors1 line of info
    Bytes SavedColorBytes;                     // the colour bytes a save of the picture writes
};

Bytes FileBytes(const HandBuiltFile& file, const Bytes& colors)
{
    Bytes bytes;
    for (int line = 0; line < ScreenLines; ++line)
        for (int byte = 0; byte < BytesPerLine; ++byte)
            bytes.push_back(file.ScreenByte(line, byte));
    bytes.insert(bytes.end(), colors.begin(), colors.end());
    return bytes;
}

const HandBuiltFile Files[] = {
    // Four pixels a byte, high bits first: every byte 00 01 10 11 gives the
    // registers 0 1 2 3 across; the value keeps the register number in the
    // high bits of a nibble.
    {"four-registers.mic", [](int, int) { return std::uint8_t{0x1B}; }, {0x06, 0x36, 0x84, 0xCA}, 4,
     [](int column) { return (column % 4) * 16; }, "colors1: 06 36 84 CA 00 00 00 00 00 00 00 00 00 00 00 00",
     {0x06, 0x36, 0x84, 0xCA}},
    // Two pixels a byte, high nibble first: the luminances 0 to 15 across,
    // twice a line. The background byte keeps only its hue.
    {"ramp.gr9", [](int, int byte) { return static_cast<std::uint8_t>((2 * byte % 16) << 4 | (2 * byte + 1) % 16); },
     {0x37, 0x02, 0x04, 0x06}, 2, [](int column) { return column % 16; },
     "colors1: 30 02 04 06 00 00 00 00 00 00 00 00 00 00 00 00", {0x30, 0x02, 0x04, 0x06}},
    // Nine registers, numbers 0 to 8 over and over along a line, kept in
    // the high bits as in MIC.
    {"registers.g10",
     [](int, int byte) { return static_cast<std::uint8_t>((2 * byte % 9) << 4 | (2 * byte + 1) % 9); },
     {0x00, 0x14, 0x26, 0x38, 0x4A, 0x5C, 0x6E, 0x80, 0x92}, 2, [](int column) { return (column % 9) * 16; },
     "colors1: 00 14 26 38 4A 5C 6E 80 92 00 00 00 00 00 00 00",
     {0x00, 0x14, 0x26, 0x38, 0x4A, 0x5C, 0x6E, 0x80, 0x92}},
};

class HandBuiltFileTest : public ::testing::TestWithParam<HandBuiltFile> {};

TEST_P(HandBuiltFileTest, ReadsAsItsBytesSay)
{
    const HandBuiltFile& file = GetParam();
    const TempFolder folder;
    const std::string path = folder.write(file.Name, FileBytes(file, file.ColorBytes));

    const CliRun info = RunCli({"info", path});
    ASSERT_EQ(info.Status, 0) << info.Err;
    EXPECT_NE(info.Out.find(file.InfoColors), std::string::npos) << info.Out;

    // Two picture pixels a column across the width of a screen line.
    const std::string valuesPath = folder.path("values.png");
    ASSERT_EQ(RunCli({"values", path, "-o", valuesPath}).Status, 0);
    const QImage values(QString::fromStdString(valuesPath));
    const int columns = BytesPerLine * file.PixelsPerByte;
    const int pixelsPerColumn = 320 / columns;
    ASSERT_EQ(values.size(), QSize(320, ScreenLines));
    for (int y : {0, 97, ScreenLines - 1})
        for (int x = 0; x < values.width(); ++x)
            ASSERT_EQ(qGray(values.pixel(x, y)), file.Value(x / pixelsPerColumn)) << "pixel " << x << ", " << y;
}

TEST_P(HandBuiltFileTest, SavedAsItsOwnTypeGivesItsBytesBack)
{
    const HandBuiltFile& file = GetParam();
    const TempFolder folder;
    const std::string path = folder.write(file.Name, FileBytes(file, file.ColorBytes));
    const std::string saved = folder.path(std::string("saved-") + file.Name);

    const CliRun run = RunCli({"convert", path, "-o", saved});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadAll(saved), FileBytes(file, file.SavedColorBytes));
}

INSTANTIATE_TEST_SUITE_P(Files, HandBuiltFileTest, ::testing::ValuesIn(Files),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

} // namespace
