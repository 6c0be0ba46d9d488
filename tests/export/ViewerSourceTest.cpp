#include "export/ViewerSource.h"

#include "formats/PictureKinds.h"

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

TEST(ExportViewerSource, TheTypeLineNamesTheKindAndEveryDataLineTheDataFile)
{
    for (const PictureKind& kind : Kinds()) {
        const std::vector<std::string> lines = Lines(ViewerSource(kind.Type, "sunset.dat"));
        int typeLines = 0;
        int dataLines = 0;
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("$xxxx"), std::string::npos) << kind.Name << ": " << line;
            EXPECT_EQ(line.find("test.dat"), std::string::npos) << kind.Name << ": " << line;
            typeLines += line == std::string("ftype\t= ftypes.") + kind.Name;
            if (line.find("binary") != std::string::npos) {
                EXPECT_NE(line.find("\"sunset.dat\""), std::string::npos) << kind.Name << ": " << line;
                ++dataLines;
            }
        }
        EXPECT_EQ(typeLines, 1) << kind.Name;
        EXPECT_EQ(dataLines, 9) << kind.Name
                                << ": the palette, the data's length, four picture blocks and three line tables";
    }
}

TEST(ExportViewerSource, AQuoteInTheDataFileNameIsDoubled)
{
    const std::string source = ViewerSource(PictureType::Mic, "my \"best\".dat");
    EXPECT_NE(source.find("binary(\"my \"\"best\"\".dat\", 20480, 9)"), std::string::npos);
}

} // namespace
} // namespace qw::test
