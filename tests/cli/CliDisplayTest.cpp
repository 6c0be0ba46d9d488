// render --display: the machine and PAL displays of files of every kind
// written byte by byte, held to a model of the hardware worked out from
// the files' bytes alone (ReferenceMachine.h).
#include "cli/CliRun.h"
#include "cli/ReferenceMachine.h"
#include "support/BuiltInPalette.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace qw::test {
namespace {

using namespace reference;

// Registers with bit 0 set, which the machine does not show.
const Bytes OddRegisters = {0x01, 0x27, 0x95, 0x4B, 0x35, 0xC3, 0xE9, 0x59, 0x8F};

Bytes Screens(std::size_t count, std::uint32_t seed = 7) { return PatternBytes(count, seed); }

Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes First(const Bytes& bytes, std::size_t count) { return Bytes(bytes.begin(), bytes.begin() + count); }

std::array<std::uint8_t, 4> Four(const std::uint8_t* bytes) { return {bytes[0], bytes[1], bytes[2], bytes[3]}; }

// COLBAK, COLPF0, COLPF1, COLPF2 from a block in the order RAW and MCP keep
// them: COLPF0, COLPF1, COLPF2, COLBAK.
std::array<std::uint8_t, 4> HardwareOrder(const std::uint8_t* block)
{
    return {block[3], block[0], block[1], block[2]};
}

// CIN's four tables of a register a line, each line's values different.
Bytes CinTables()
{
    Bytes tables(256, 0); // COLBAK: black
    for (int entry = 1; entry < 4; ++entry)
        for (int line = 0; line < 256; ++line)
            tables.push_back(static_cast<std::uint8_t>(0x21 * entry + 7 * line));
    return tables;
}

Bytes RipHeader()
{
    Bytes header = {'R', 'I', 'P', '1', '.', '0', ' ', 0x20, 0, 0, 0, 33, 0, 80, 0, 238, 0, 0, 'T', ':', 9,
                    'C', 'M', ':'};
    header.insert(header.end(), OddRegisters.begin(), OddRegisters.end());
    return header;
}

struct KindCase {
    const char* File;
    Bytes Content;
    std::function<Frames(const std::uint8_t* bytes)> Machine;
};

// Line y of a screen that starts at screen.
const std::uint8_t* LineOf(const std::uint8_t* screen, int y) { return screen + y * LineBytes; }

std::vector<KindCase> Cases()
{
    const Bytes four = First(OddRegisters, 4);
    const Bytes qwfHeader = Joined({four, Bytes(12, 0xFF)});
    return {
        {"a.mic", Joined({Screens(7680), four}),
         [](const std::uint8_t* b) {
             return EachLine(192, [b](int, int y) { return FourColours(LineOf(b, y), Four(b + 7680)); });
         }},
        {"a.gr9", Joined({Screens(7680), {0x70, 0, 0, 0}}),
         [](const std::uint8_t* b) {
             return EachLine(192, [b](int, int y) { return Luminances(LineOf(b, y), b[7680]); });
         }},
        {"a.g10", Joined({Screens(7680), OddRegisters}),
         [](const std::uint8_t* b) {
             return EachLine(192, [b](int, int y) { return NineColours(LineOf(b, y), b + 7680); });
         }},
        {"a.g11", Screens(7680),
         [](const std::uint8_t* b) { return EachLine(192, [b](int, int y) { return Hues(LineOf(b, y), 0); }); }},
        // INP, QWF, RAW, MCP: screen A on one frame, screen B on the next.
        {"a.inp", Joined({Screens(16000), four}),
         [](const std::uint8_t* b) {
             return EachLine(200, [b](int f, int y) { return FourColours(LineOf(b + 8000 * f, y), Four(b + 16000)); });
         }},
        {"a.qwf", Joined({qwfHeader, Screens(8000, 1), Bytes(192, 0), Screens(8000, 2), Bytes(176, 0), Bytes(800, 4)}),
         [](const std::uint8_t* b) {
             return EachLine(200, [b](int f, int y) { return FourColours(LineOf(b + 16 + 8192 * f, y), Four(b)); });
         }},
        // Each line has the registers of its layer: the first set on the even
        // lines of screen A and the odd lines of screen B.
        {"a.raw", Joined({{'X', 'L', 'P', 'B'}, Screens(15360), {0x27, 0x95, 0x4B, 0, 0x35, 0xC3, 0xE9, 0}}),
         [](const std::uint8_t* b) {
             return EachLine(192, [b](int f, int y) {
                 return FourColours(LineOf(b + 4 + 7680 * f, y), HardwareOrder(b + 15364 + 4 * ((y + f) % 2)));
             });
         }},
        {"a.mcp", Joined({Screens(16000), {0x27, 0x95, 0x4B, 0x01, 0x35, 0xC3, 0xE9, 0x11}}),
         [](const std::uint8_t* b) {
             return EachLine(200, [b](int f, int y) {
                 return FourColours(LineOf(b + 8000 * f, y), HardwareOrder(b + 16000 + 4 * ((y + f) % 2)));
             });
         }},
        // The four-colour layer and the hue layer on alternate lines, the
        // other way round on the next frame, with each line's registers.
        {"a.cin", Joined({Screens(15360), CinTables()}),
         [](const std::uint8_t* b) {
             return EachLine(192, [b](int f, int y) {
                 const std::uint8_t* tables = b + 15360;
                 if ((y + f) % 2 != 0)
                     return Hues(LineOf(b + 7680, y), tables[y]);
                 return FourColours(LineOf(b, y), {tables[y], tables[256 + y], tables[512 + y], tables[768 + y]});
             });
         }},
        // Mode-9 lines (on black) and mode-10 lines in turn.
        {"a.hip", Joined({Screens(16000), OddRegisters}),
         [](const std::uint8_t* b) {
             return EachLine(200, [b](int f, int y) {
                 return (y + f) % 2 == 0 ? Luminances(LineOf(b, y), 0) : NineColours(LineOf(b + 8000, y), b + 16000);
             });
         }},
        {"a.rip", Joined({RipHeader(), Screens(19040)}),
         [](const std::uint8_t* b) {
             return EachLine(238, [b](int f, int y) {
                 const std::uint8_t* data = b + 33;
                 return (y + f) % 2 == 0 ? Luminances(LineOf(data + 9520, y), 0) : NineColours(LineOf(data, y), b + 24);
             });
         }},
        // A hue line and a luminance line per record, the same on every frame.
        {"a.plm", Screens(7680),
         [](const std::uint8_t* b) {
             return EachLine(192, [b](int, int y) {
                 const std::uint8_t* record = b + 80 * (y / 2);
                 return y % 2 == 0 ? Hues(record, 0) : Luminances(record + 40, 0);
             });
         }},
        // The luminance screen, then the hue screen; hue and luminance lines
        // in turn, the other way round on the next frame.
        {"a.pzm", Screens(15360),
         [](const std::uint8_t* b) {
             return EachLine(192, [b](int f, int y) {
                 return (y + f) % 2 == 0 ? Hues(LineOf(b + 7680, y), 0) : Luminances(LineOf(b, y), 0);
             });
         }},
    };
}

// How closely a render agrees with the model: equal colour clocks and the
// mean and largest difference of a colour channel, in levels of 255.
struct Agreement {
    double Equal = 0;
    double MeanDifference = 0;
    int LargestDifference = 0;
};

Agreement Compare(const QImage& rendered, const std::vector<std::vector<Color>>& expected)
{
    Agreement agreement;
    long clocks = 0, equal = 0, differenceSum = 0;
    for (std::size_t y = 0; y < expected.size(); ++y)
        for (std::size_t x = 0; x < expected[y].size(); ++x) {
            const Color want = expected[y][x];
            int largest = 0;
            for (int half = 0; half < 2; ++half) {
                const QRgb got = rendered.pixel(static_cast<int>(2 * x) + half, static_cast<int>(y));
                for (const int difference : {qRed(got) - RedOf(want), qGreen(got) - GreenOf(want),
                                             qBlue(got) - BlueOf(want)}) {
                    largest = std::max(largest, std::abs(difference));
                    differenceSum += std::abs(difference);
                }
            }
            ++clocks;
            equal += largest == 0 ? 1 : 0;
            agreement.LargestDifference = std::max(agreement.LargestDifference, largest);
        }
    agreement.Equal = clocks > 0 ? double(equal) / double(clocks) : 0;
    agreement.MeanDifference = clocks > 0 ? double(differenceSum) / double(6 * clocks) : 0;
    return agreement;
}

TEST(CliDisplay, MachineAndPalAgreeWithTheHardwareForEveryWrittenKind)
{
    const TempFolder folder;
    for (const KindCase& c : Cases()) {
        const std::string file = folder.write(c.File, c.Content);
        const Frames frames = c.Machine(c.Content.data());
        for (const char* display : {"blend", "machine", "pal"}) {
            SCOPED_TRACE(std::string(c.File) + " --display " + display);
            const std::string png = folder.path("shown.png");
            const CliRun run = RunCli({"render", file, "-o", png, "--display", display});
            ASSERT_EQ(run.Status, 0) << run.Err;
            const QImage rendered(QString::fromStdString(png));
            ASSERT_EQ(rendered.width(), 2 * ColourClocks);
            ASSERT_EQ(rendered.height(), static_cast<int>(frames.First.size()));
            const bool pal = std::string(display) == "pal";
            const Agreement agreement = Compare(rendered, Seen(frames, BuiltIn(), pal));
            std::printf("%-4s %-7s against the model's %-7s equal %6.2f %%  mean difference %.3f  largest %d\n",
                        c.File + 2, display, pal ? "pal" : "machine", 100 * agreement.Equal,
                        agreement.MeanDifference, agreement.LargestDifference);
            if (std::string(display) == "blend") {
                // How far the editor's usual view lies from a PAL set, for the record.
                const Agreement fromPal = Compare(rendered, Seen(frames, BuiltIn(), true));
                std::printf("%-4s %-7s against the model's %-7s equal %6.2f %%  mean difference %.3f  largest %d\n",
                            c.File + 2, display, "pal", 100 * fromPal.Equal, fromPal.MeanDifference,
                            fromPal.LargestDifference);
            }
            if (std::string(display) == "machine") {
                EXPECT_EQ(agreement.Equal, 1.0);
            } else if (pal) {
                // Two models of the television round apart by a level at most.
                EXPECT_LE(agreement.LargestDifference, 1);
            }
        }
    }
}

TEST(CliDisplay, RefusesADisplayItDoesNotKnowAndOneOutsideRender)
{
    const TempFolder folder;
    const std::string mic = folder.write("a.mic", Joined({Screens(7680), {0, 2, 4, 6}}));
    const struct {
        std::vector<std::string> Arguments;
        const char* Says;
    } cases[] = {
        {{"render", mic, "-o", folder.path("a.png"), "--display", "tv"},
         "--display tv: expected blend, machine or pal"},
        {{"convert", mic, "-o", folder.path("a.png"), "--display", "pal"}, "--display applies only to render"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.Arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    }
}

} // namespace
} // namespace qw::test
