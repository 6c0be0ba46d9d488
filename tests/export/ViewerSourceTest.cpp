#include "export/ViewerSource.h"

#include "formats/PictureKinds.h"
#include "support/TestPicture.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace qw::test {
namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The viewer's data for a picture without line tables: two regions and the palette.
constexpr std::size_t ViewerDataSize = 2 * 10240 + 9;

TEST(ExportViewerSource, TheTypeLineNamesTheKindAndEveryDataLineTheDataFile)
{
    const Bytes data = PatternBytes(ViewerDataSize);
    for (const PictureKind& kind : Kinds()) {
        const std::vector<std::string> lines = Lines(ViewerSource(kind.Type, kind.Geometry.Height, "sunset.dat", data));
        int typeLines = 0;
        int dataLines = 0;
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("$xxxx"), std::string::npos) << kind.Name << ": " << line;
            for (const char* marker : {"test.dat", "$llll", "$cccc", "$nnnn"})
                EXPECT_EQ(line.find(marker), std::string::npos) << kind.Name << ": " << line;
            typeLines += line == std::string("ftype\t= ftypes.") + kind.Name;
            if (line.find("binary") != std::string::npos) {
                EXPECT_NE(line.find("\"sunset.dat\""), std::string::npos) << kind.Name << ": " << line;
                ++dataLines;
            }
        }
        EXPECT_EQ(typeLines, 1) << kind.Name;
        EXPECT_EQ(dataLines, 9) << kind.Name
                                << ": the whole data, the palette, four picture blocks and three line tables";
    }
}

TEST(ExportViewerSource, AQuoteInTheDataFileNameIsDoubled)
{
    const std::string source = ViewerSource(PictureType::Mic, 192, "my \"best\".dat", PatternBytes(ViewerDataSize));
    EXPECT_NE(source.find("binary(\"my \"\"best\"\".dat\", 20480, 9)"), std::string::npos);
}

// A save stopped between its two files leaves the source beside the data of
// another picture: the assembler refuses that pair, and only that pair.
TEST(ExportViewerSource, TheSourceAssemblesOnlyWithItsOwnData)
{
    if (QStandardPaths::findExecutable("64tass").isEmpty())
        GTEST_SKIP() << "64tass is not installed";
    const Bytes own = PatternBytes(ViewerDataSize);
    Bytes changed = own;
    changed[5000] ^= 1;
    Bytes longer = own;
    longer.push_back(0);
    const struct {
        const char* Name;
        const Bytes& Data;
        bool Assembles;
    } cases[] = {
        {"its own data", own, true},
        {"data of the same size with one byte changed", changed, false},
        {"data one byte longer", longer, false},
    };
    const TempFolder folder;
    const std::string source = ViewerSource(PictureType::Mic, 192, "pair.dat", own);
    folder.write("pair.asm", Bytes(source.begin(), source.end()));
    for (const auto& c : cases) {
        folder.write("pair.dat", c.Data);
        QProcess assembler;
        assembler.setWorkingDirectory(QString::fromStdString(folder.path("")));
        assembler.start("64tass", {"--atari-xex", "--quiet", "-o", "pair.xex", "pair.asm"});
        ASSERT_TRUE(assembler.waitForFinished()) << c.Name;
        const std::string errors = assembler.readAllStandardError().toStdString();
        EXPECT_EQ(assembler.exitCode() == 0, c.Assembles) << c.Name << ": " << errors;
        if (!c.Assembles)
            EXPECT_NE(errors.find("the data file pair.dat is not the one this source was written with"),
                      std::string::npos)
                << c.Name << ": " << errors;
    }
}

} // namespace
} // namespace qw::test
