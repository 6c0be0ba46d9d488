// A file whose length is no layout of its kind: the tool says what it
// assumed, and writes no picture over that file.
#include "cli/CliRun.h"

#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

TEST(CliNoLayout, TheNoteIsSaidAndTheFileIsNotWrittenOver)
{
    const TempFolder folder;
    const Bytes tiles = PatternBytes(2470, 6);
    const std::string input = folder.write("tiles.g10", tiles);

    const CliRun copy = RunCli({"convert", input, "-o", folder.path("copy.g10")});
    EXPECT_EQ(copy.Status, 0) << copy.Err;
    EXPECT_NE(copy.Err.find("tiles.g10: 2,470 bytes is not a G10 layout; it was read as a picture of 192 lines"),
              std::string::npos)
        << copy.Err;
    EXPECT_EQ(ReadAll(folder.path("copy.g10")).size(), 7689u);

    const CliRun over = RunCli({"convert", input, "-o", input});
    EXPECT_EQ(over.Status, 1);
    EXPECT_NE(over.Err.find("tiles.g10: was read only in part (its length is no G10 layout)"), std::string::npos)
        << over.Err;
    EXPECT_EQ(ReadAll(input), tiles);
}

} // namespace
} // namespace qw::test
