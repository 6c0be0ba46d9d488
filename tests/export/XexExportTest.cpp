#include "export/XexExport.h"

#include "core/LineRegisters.h"
#include "export/AssemblerExport.h"
#include "export/ExportPictures.h"
#include "export/PictureExport.h"
#include "support/GuiTest.h"

#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace qw::test {
namespace {

// ---- Reading an Atari executable ---------------------------------------------

struct Segment {
    int Start;
    Bytes Data;
};

// The load segments of an executable: $FF $FF, then start and end address
// (little-endian, inclusive) and the bytes, the $FF $FF optional from the
// second segment on.
std::optional<std::vector<Segment>> ReadSegments(const Bytes& file)
{
    if (file.size() < 2 || file[0] != 0xFF || file[1] != 0xFF)
        return std::nullopt;
    std::vector<Segment> segments;
    std::size_t at = 2;
    auto word = [&](std::size_t offset) { return file[offset] | file[offset + 1] << 8; };
    while (at < file.size()) {
        if (at + 2 <= file.size() && word(at) == 0xFFFF)
            at += 2;
        if (at + 4 > file.size())
            return std::nullopt;
        const int start = word(at);
        const int end = word(at + 2);
        at += 4;
        const auto length = static_cast<std::size_t>(end - start + 1);
        if (end < start || at + length > file.size())
            return std::nullopt;
        segments.push_back({start, Bytes(file.begin() + at, file.begin() + at + length)});
        at += length;
    }
    return segments;
}

// The Atari's memory after loading: -1 where nothing was loaded.
class Memory {
public:
    explicit Memory(const std::vector<Segment>& segments)
    {
        bytes_.fill(-1);
        for (const Segment& segment : segments)
            for (std::size_t i = 0; i < segment.Data.size(); ++i)
                bytes_[segment.Start + i] = segment.Data[i];
    }

    int operator[](int address) const { return bytes_[address & 0xFFFF]; }
    int word(int address) const { return (*this)[address] | (*this)[address + 1] << 8; }

    bool holds(int address, const Bytes& expected) const
    {
        for (std::size_t i = 0; i < expected.size(); ++i)
            if ((*this)[address + static_cast<int>(i)] != expected[i])
                return false;
        return true;
    }

    // Where a byte sequence was loaded, or -1.
    int find(const Bytes& pattern) const
    {
        for (int address = 0; address + static_cast<int>(pattern.size()) <= 0x10000; ++address)
            if (holds(address, pattern))
                return address;
        return -1;
    }

private:
    std::array<int, 0x10000> bytes_;
};

Bytes Lo_Hi(int address) { return {static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(address >> 8)}; }

// "lda #value; sta address"
Bytes Store(int value, int address)
{
    return {0xA9, static_cast<std::uint8_t>(value), 0x8D, static_cast<std::uint8_t>(address),
            static_cast<std::uint8_t>(address >> 8)};
}

// ---- What the viewer of each type must hold ------------------------------------

// A display list, piece by piece.
class DisplayList {
public:
    DisplayList& bytes(const Bytes& more)
    {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }
    DisplayList& load(int mode, int address) { return bytes({static_cast<std::uint8_t>(0x40 | mode)}).bytes(Lo_Hi(address)); }
    DisplayList& repeat(int count, const Bytes& modes)
    {
        for (int i = 0; i < count; ++i)
            bytes(modes);
        return *this;
    }
    DisplayList& jumpToStartOf(int list) // the address is filled in once the lists are found
    {
        jumps_.push_back({bytes_.size() + 1, list});
        return bytes({0x41, 0, 0});
    }
    Bytes at(const std::array<int, 2>& lists) const
    {
        Bytes filled = bytes_;
        for (const auto& [offset, list] : jumps_) {
            filled[offset] = static_cast<std::uint8_t>(lists[list]);
            filled[offset + 1] = static_cast<std::uint8_t>(lists[list] >> 8);
        }
        return filled;
    }

private:
    Bytes bytes_;
    std::vector<std::pair<std::size_t, int>> jumps_;
};

constexpr int E = 0x0E;
constexpr int F = 0x0F;

// One mode from a screen: 102 lines, then the rest from the 4 KB boundary.
DisplayList& Lines(DisplayList& list, int mode, int screen, int count)
{
    return list.load(mode, screen).repeat(101, {static_cast<std::uint8_t>(mode)})
        .load(mode, screen + 0xFF0).repeat(count - 103, {static_cast<std::uint8_t>(mode)});
}

std::array<DisplayList, 2> DisplayLists(PictureType type)
{
    std::array<DisplayList, 2> lists;
    switch (type) {
    case PictureType::Mic:
    case PictureType::Gr9:
    case PictureType::G10:
    case PictureType::G11:
        Lines(lists[0].bytes({0x70, 0x70, 0x70}), type == PictureType::Mic ? E : F, 0x2010, 192).jumpToStartOf(0);
        break;
    case PictureType::Plm: Lines(lists[0].bytes({0x70, 0x70, 0xF0}), F, 0x2010, 200).jumpToStartOf(0); break;
    case PictureType::Pzm:
        Lines(lists[0].bytes({0x70, 0x70, 0xF0}), F, 0x2010, 200).jumpToStartOf(1);
        Lines(lists[1].bytes({0x70, 0x70, 0xF0}), F, 0x4010, 200).jumpToStartOf(0);
        break;
    case PictureType::Rip:
        Lines(lists[0].bytes({0x80}), F, 0x2010, 200).load(F, 0x6000).repeat(37, {F}).jumpToStartOf(1);
        Lines(lists[1].bytes({0x80}), F, 0x4010, 200).load(F, 0x6600).repeat(37, {F}).jumpToStartOf(0);
        break;
    case PictureType::Cin:
        lists[0].bytes({0x70, 0x70, 0xF0}).load(E, 0x2010).repeat(50, {F, E}).bytes({F});
        lists[0].load(E, 0x3000).repeat(44, {F, E}).bytes({F}).jumpToStartOf(1);
        lists[1].bytes({0x70, 0x70, 0xF0}).load(F, 0x4010).repeat(50, {E, F}).bytes({E});
        lists[1].load(F, 0x5000).repeat(44, {E, F}).bytes({E}).jumpToStartOf(0);
        break;
    default: // inp, qwf, raw, mcp, hip
        Lines(lists[0].bytes({0x70, 0x70, 0xB0}), type == PictureType::Hip ? F : E, 0x2010, 200).jumpToStartOf(1);
        Lines(lists[1].bytes({0x70, 0x70, 0xB0}), type == PictureType::Hip ? F : E, 0x4010, 200).jumpToStartOf(0);
        break;
    }
    return lists;
}

// The picture's blocks of the data file and where they load.
struct Block {
    int Address;
    int Offset;
    int Length;
};

std::vector<Block> PictureBlocks(PictureType type)
{
    std::vector<Block> blocks = {{0x2010, 0, 8000}};
    if (type != PictureType::Mic && type != PictureType::Gr9 && type != PictureType::G10 && type != PictureType::G11)
        blocks.push_back({0x4010, 10240, 8000});
    if (type == PictureType::Rip) {
        blocks.push_back({0x6000, 8000, 1520});
        blocks.push_back({0x6600, 18240, 1520});
    }
    return blocks;
}

// The registers the vertical blank sets from the palette entries 0, 1, ...
std::vector<int> PaletteRegisters(PictureType type)
{
    const std::vector<int> nine = {0xD012, 0xD013, 0xD014, 0xD015, 0xD016, 0xD017, 0xD018, 0xD019};
    if (type == PictureType::Hip || type == PictureType::Rip)
        return nine;
    if (type == PictureType::G10) {
        std::vector<int> withBackground = nine;
        withBackground.push_back(0xD01A);
        return withBackground;
    }
    return {0xD01A, 0xD016, 0xD017, 0xD018};
}

// Registers unlike any other immediate value of the viewer.
TestPicture PictureToExport(PictureType type)
{
    return RenderedPattern(type, {0x32, 0x34, 0x36, 0x38, 0x3A, 0x3C, 0x3E, 0x52, 0x54},
                           {0x92, 0x94, 0x96, 0x98, 0x9A});
}

Bytes ViewerData(TestPicture& picture)
{
    return MakeViewerFiles(picture.canvas(), picture.state.Screen, "unused.dat").Data;
}

// The program points ANTIC at the first list, which jumps to the second.
void ExpectDisplayLists(const Memory& memory, const std::string& name, const std::array<DisplayList, 2>& expected)
{
    const int store = memory.find({0x8D, 0x02, 0xD4});
    ASSERT_GE(store, 2) << name;
    ASSERT_EQ(memory[store + 3], 0xA9) << name;
    const int list0 = memory[store - 1] | memory[store + 4] << 8;
    const std::size_t length0 = expected[0].at({0, 0}).size();
    const int list1 = memory.word(list0 + static_cast<int>(length0) - 2);
    EXPECT_EQ(list0 & 0xFF, 0) << name << ": display lists start a page";
    EXPECT_TRUE(memory.holds(list0, expected[0].at({list0, list1}))) << name << ": first display list";
    if (!expected[1].at({0, 0}).empty()) {
        EXPECT_TRUE(memory.holds(list1, expected[1].at({list0, list1}))) << name << ": second display list";
    }
}

void ExpectDisplayLists(const Memory& memory, PictureType type)
{
    ExpectDisplayLists(memory, KindOf(type).Name, DisplayLists(type));
}

std::vector<Segment> ExportedSegments(TestPicture& picture, const std::string& target)
{
    std::string written = target;
    EXPECT_EQ(ExportXEX(picture.canvas(), picture.state.Screen, written), "");
    return ReadSegments(ReadAll(written)).value_or(std::vector<Segment>());
}

TEST(ExportXex, EachKindLoadsItsPictureDisplayListsAndPalette)
{
    const TempFolder folder;
    for (const PictureKind& kind : Kinds()) {
        const std::string name = kind.Name;
        TestPicture picture = PictureToExport(kind.Type);
        std::string target = folder.path(name + ".xex");
        ASSERT_EQ(ExportXEX(picture.canvas(), picture.state.Screen, target), "") << name;
        const std::optional<std::vector<Segment>> segments = ReadSegments(ReadAll(target));
        ASSERT_TRUE(segments.has_value()) << name << ": not an Atari executable";
        const Memory memory(*segments);
        const Bytes data = ViewerData(picture);

        for (const Block& block : PictureBlocks(kind.Type)) {
            const auto from = data.begin() + block.Offset;
            const bool loaded = std::any_of(segments->begin(), segments->end(), [&](const Segment& segment) {
                return segment.Start == block.Address && segment.Data == Bytes(from, from + block.Length);
            });
            EXPECT_TRUE(loaded) << name << ": the segment of " << block.Length << " bytes at " << block.Address;
        }

        ASSERT_EQ(segments->back().Start, 0x02E0) << name << ": the run address comes last";
        ASSERT_EQ(segments->back().Data.size(), 2u) << name;
        const int run = memory.word(0x02E0);
        EXPECT_TRUE(memory.holds(run, {0xA5, 0x14, 0xC5, 0x14})) << name << ": the program waits for the next frame";

        ExpectDisplayLists(memory, kind.Type);

        const std::vector<int> registers = PaletteRegisters(kind.Type);
        for (std::size_t entry = 0; entry < registers.size(); ++entry)
            EXPECT_GE(memory.find(Store(data[20480 + entry], registers[entry])), 0)
                << name << ": palette entry " << entry;
    }
}

// ---- Pictures of one screen and any number of lines -----------------------------

// The display ends 240 lines below where the list starts: blank lines above
// the picture fill what it leaves, 24 at most ($n0 is n + 1 of them). A new
// address starts the lines at 102 (the 4 KB boundary) and 200 (the tail).
std::array<DisplayList, 2> OneScreenLists(int mode, int lines)
{
    std::array<DisplayList, 2> lists;
    const int blank = std::min(24, 240 - lines);
    lists[0].repeat(blank / 8, {0x70});
    if (blank % 8 != 0)
        lists[0].bytes({static_cast<std::uint8_t>((blank % 8 - 1) << 4)});
    for (int line = 0; line < lines; ++line) {
        if (line == 0 || line == 102 || line == 200)
            lists[0].load(mode, line == 0 ? 0x2010 : line == 102 ? 0x3000 : 0x6000);
        else
            lists[0].bytes({static_cast<std::uint8_t>(mode)});
    }
    lists[0].jumpToStartOf(0);
    return lists;
}

// A picture of n lines read from a file built byte by byte, the last lines
// patterned: its executable shows every line, from where they were loaded.
TEST(ExportXex, APictureOfOneScreenShowsEveryLineOfIt)
{
    struct Case {
        const char* Name;
        int Lines;
        std::size_t ColorBytes;
        int Mode;
    };
    const TempFolder folder;
    for (const Case& c : {Case{"tall.mic", 240, 4, E}, Case{"tall.g11", 230, 0, F}, Case{"short.gr9", 100, 4, F}}) {
        SCOPED_TRACE(c.Name);
        Bytes file = PatternBytes(static_cast<std::size_t>(c.Lines) * 40 + c.ColorBytes, 9);
        std::fill(file.begin(), file.begin() + std::max(c.Lines - 48, 0) * 40, 0);
        TestPicture picture = TestPicture::Open(folder.write(c.Name, file));
        ASSERT_TRUE(picture.ok());
        ASSERT_EQ(picture.doc().Height, c.Lines);
        const std::vector<Segment> segments = ExportedSegments(picture, folder.path("out.xex"));
        ASSERT_FALSE(segments.empty()) << "not an Atari executable";
        const Memory memory(segments);
        ExpectDisplayLists(memory, c.Name, OneScreenLists(c.Mode, c.Lines));
        const int headLines = std::min(c.Lines, 200);
        EXPECT_TRUE(memory.holds(0x2010, Bytes(file.begin(), file.begin() + headLines * 40)));
        if (c.Lines > 200) {
            EXPECT_TRUE(memory.holds(0x6000, Bytes(file.begin() + 8000, file.begin() + c.Lines * 40)));
        }

        // The exported source states the lines itself: on its own it assembles into the same executable.
        std::string source = folder.path("out.asm");
        ASSERT_EQ(ExportPicture(picture.canvas(), picture.state.Screen, ExportFormat::ASM, source), "");
        QProcess assembler;
        assembler.start("64tass", {"--atari-xex", "--quiet", "-o", QString::fromStdString(folder.path("again.xex")),
                                   QString::fromStdString(source)});
        ASSERT_TRUE(assembler.waitForFinished());
        EXPECT_EQ(assembler.exitCode(), 0) << assembler.readAllStandardError().toStdString();
        EXPECT_EQ(ReadAll(folder.path("again.xex")), ReadAll(folder.path("out.xex")));
    }
}

// ---- CIN registers that change from line to line -----------------------------------

constexpr int Color0 = 0xD016;

// The interrupt routine the NMI handler jumps to ("bit nmist; bpl vbi; jmp routine").
int DliRoutine(const Memory& memory)
{
    const int handler = memory.find({0x2C, 0x0F, 0xD4, 0x10});
    if (handler < 0 || memory[handler + 5] != 0x4C)
        return -1;
    return memory.word(handler + 6);
}

// The table a routine sets a colour register from ("lda table,x; sta register"), or -1.
int TableOf(const Memory& memory, int routine, int colorRegister)
{
    for (int at = routine; at < routine + 96; ++at)
        if (memory[at] == 0xBD && memory.holds(at + 3, {0x8D, static_cast<std::uint8_t>(colorRegister), 0xD0}))
            return memory.word(at + 1);
    return -1;
}

// The routine a routine leaves for the next frame in the handler's jump
// ("lda #<next; sta vector; lda #>next; sta vector + 1"), or -1.
int NextRoutine(const Memory& memory, int routine, int vector)
{
    const Bytes low = {0x8D, static_cast<std::uint8_t>(vector), static_cast<std::uint8_t>(vector >> 8), 0xA9};
    for (int at = routine; at < routine + 96; ++at)
        if (memory[at] == 0xA9 && memory.holds(at + 2, low))
            return memory[at + 1] | memory[at + 6] << 8;
    return -1;
}

// The display lists are those of every CIN picture, with its one interrupt
// on the blank line above the picture; the interrupt's routines, one per
// frame, set COLOR0, COLOR1 and COLOR2 from tables that hold the file's
// values, the first frame's for the even lines, the second's for the odd ones.
TEST(ExportXex, CinRegistersThatChangeFromLineToLineAreSetOnEachLine)
{
    const TempFolder folder;
    TestPicture picture = PictureToExport(PictureType::Cin);
    const Bytes tables = PatternBytes(LineTablesBytes, 7);
    picture.doc().LineRegisters = tables;
    const std::vector<Segment> segments = ExportedSegments(picture, folder.path("lines.xex"));
    ASSERT_FALSE(segments.empty()) << "not an Atari executable";
    const Memory memory(segments);
    ExpectDisplayLists(memory, PictureType::Cin);

    const int first = DliRoutine(memory);
    ASSERT_GE(first, 0);
    const int vector = memory.find({0x2C, 0x0F, 0xD4, 0x10}) + 6;
    const int second = NextRoutine(memory, first, vector);
    ASSERT_GE(second, 0);
    EXPECT_EQ(NextRoutine(memory, second, vector), first);
    for (int entry = 1; entry < 4; ++entry) {
        const int colorRegister = Color0 + entry - 1;
        for (const auto& [routine, firstLine] : {std::pair{first, 0}, std::pair{second, 1}}) {
            const int table = TableOf(memory, routine, colorRegister);
            ASSERT_GE(table, 0) << "register " << entry << " in the routine of the lines from " << firstLine;
            for (int line = firstLine; line < 192; line += 2)
                ASSERT_EQ(memory[table + line - firstLine], tables[static_cast<std::size_t>(256 * entry + line)])
                    << "register " << entry << " line " << line;
        }
    }
}

// ---- The private folder and failures ---------------------------------------------

TEST(ExportXex, OnlyTheExecutableAppearsAndTheUsersOwnSourceAndDataStay)
{
    const TempFolder folder;
    folder.write("sunset.asm", {'m', 'i', 'n', 'e'});
    folder.write("sunset.dat", {1, 2, 3});
    TestPicture picture = PictureToExport(PictureType::Mic);
    std::string target = folder.path("sunset.xex");
    ASSERT_EQ(ExportPicture(picture.canvas(), picture.state.Screen, ExportFormat::XEX, target), "");
    EXPECT_EQ(FilesIn(folder), QStringList({"sunset.asm", "sunset.dat", "sunset.xex"}));
    EXPECT_EQ(ReadAll(folder.path("sunset.asm")), Bytes({'m', 'i', 'n', 'e'}));
    EXPECT_EQ(ReadAll(folder.path("sunset.dat")), Bytes({1, 2, 3}));
}

// The source the ASM export writes assembles on its own, without -D, into the
// executable the XEX export makes.
TEST(ExportXex, TheExportedSourceAssemblesIntoTheSameExecutable)
{
    const TempFolder folder;
    for (const PictureType type : {PictureType::Raw, PictureType::Hip}) {
        TestPicture picture = PictureToExport(type);
        std::string source = folder.path(std::string(KindOf(type).Name) + ".asm");
        std::string executable = folder.path(std::string(KindOf(type).Name) + ".xex");
        ASSERT_EQ(ExportPicture(picture.canvas(), picture.state.Screen, ExportFormat::ASM, source), "");
        ASSERT_EQ(ExportPicture(picture.canvas(), picture.state.Screen, ExportFormat::XEX, executable), "");
        EXPECT_EQ(ReadAll(folder.path(std::string(KindOf(type).Name) + ".dat")), ViewerData(picture));

        const std::string again = folder.path("again.xex");
        QProcess assembler;
        assembler.start("64tass", {"--atari-xex", "--quiet", "-o", QString::fromStdString(again),
                                   QString::fromStdString(source)});
        ASSERT_TRUE(assembler.waitForFinished());
        EXPECT_EQ(assembler.exitCode(), 0) << assembler.readAllStandardError().toStdString();
        EXPECT_EQ(ReadAll(again), ReadAll(executable)) << KindOf(type).Name;
    }
}

TEST(ExportXex, FailuresSayWhatWentWrongAndLeaveNoExecutable)
{
    const TempFolder folder;
    TestPicture picture = PictureToExport(PictureType::Mic);
    const std::string target = folder.path("out.xex");
    struct Case {
        const char* Name;
        QString Assembler;
        ViewerFiles Files;
        std::string Target;
        std::vector<std::string> Expected; // parts of the message
    };
    ViewerFiles good = MakeViewerFiles(picture.canvas(), picture.state.Screen, XexDataName);
    const Case cases[] = {
        {"no assembler", "quiltwork-no-such-assembler", good, target,
         {target + ": ", "quiltwork-no-such-assembler could not be started"}},
        {"an assembler error", "64tass", {good.Data, "\tlda #\n"}, target,
         {target + ": the assembler 64tass failed: ", "picture.asm:1:", "error:"}},
        {"a folder that is not there", "64tass", good, folder.path("missing/out.xex"),
         {folder.path("missing/out.xex") + ": "}},
    };
    for (const Case& c : cases) {
        XexExport run(c.Assembler);
        std::string failure = run.start(c.Files, PictureType::Mic, c.Target);
        if (failure.empty())
            failure = run.waitForFinished();
        for (const std::string& part : c.Expected)
            EXPECT_NE(failure.find(part), std::string::npos) << c.Name << ": " << failure;
        EXPECT_EQ(failure.find('\n'), std::string::npos) << c.Name << ": one line";
        EXPECT_TRUE(FilesIn(folder).isEmpty()) << c.Name;
    }
}

// ---- The editor's form: the assembler runs while the event loop goes on -----------

TEST(ExportXex, TheEditorHearsOfTheEndThroughASignal)
{
    TestApplication();
    const TempFolder folder;
    TestPicture picture = PictureToExport(PictureType::Cin);

    XexExport run;
    QSignalSpy finished(&run, &XexExport::finished);
    ASSERT_EQ(run.start(picture.canvas(), picture.state.Screen, folder.path("cin.xex")), "");
    EXPECT_TRUE(run.isRunning());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(finished.takeFirst().at(0).toString(), QString());
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(FilesIn(folder), QStringList({"cin.xex"}));

    ASSERT_EQ(run.start(picture.canvas(), picture.state.Screen, folder.path("cancelled.xex")), "");
    run.cancel();
    ASSERT_TRUE(finished.count() == 1 || finished.wait(20000));
    EXPECT_TRUE(finished.takeFirst().at(0).toString().endsWith("the export was cancelled"));
    EXPECT_EQ(FilesIn(folder), QStringList({"cin.xex"}));
}

} // namespace
} // namespace qw::test
