// A file whose length is no layout of its kind opens with a note that says
// what was assumed, and the document remembers it so that writing over the
// file asks first; a file of a layout opens without a word.
#include "support/TestPicture.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

struct FileCase {
    const char* Name;
    std::size_t Bytes;
};

TEST(NoLayoutNotes, EveryLayoutOpensWithoutANote)
{
    const FileCase layouts[] = {
        {"a.mic", 7680},  {"a.mic", 7684},  {"a.mic", 9604},  {"a.mic", 7685},  {"a.mic", 15872}, {"a.gr9", 4004},
        {"a.g10", 7689},  {"a.g11", 2000},  {"a.inp", 16004}, {"a.inp", 16000}, {"a.qwf", 17184}, {"a.raw", 15372},
        {"a.mcp", 16008}, {"a.hip", 16009}, {"a.hip", 15369}, {"a.cin", 16384}, {"a.plm", 7680},  {"a.apc", 7680},
        {"a.pzm", 15360}, {"a.pzm", 15872}, {"a.ilc", 15360},
    };
    for (const FileCase& c : layouts) {
        SCOPED_TRACE(std::string(c.Name) + " of " + std::to_string(c.Bytes) + " bytes");
        TempFolder folder;
        TestPicture picture = TestPicture::Open(folder.write(c.Name, PatternBytes(c.Bytes, 3)));
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(picture.opened.Prepared.Note, "");
        EXPECT_FALSE(picture.doc().ReadFromNoLayout);
    }
}

struct NoLayoutCase {
    const char* Name;
    std::size_t Bytes;
    const char* NoteStart;
};

TEST(NoLayoutNotes, AFileOfNoLayoutOpensWithANote)
{
    const NoLayoutCase cases[] = {
        {"scroller.mic", 31120,
         "31,120 bytes is not a MIC layout; the first 192 lines were read, with the default colours."},
        {"short.mic", 2001,
         "2,001 bytes is not a MIC layout; it was read as a picture of 192 lines, with its last 4 bytes"},
        {"tiles.g10", 2470, "2,470 bytes is not a G10 layout; it was read as a picture of 192 lines, with its last 9"},
        {"dump.gr9", 7680, "7,680 bytes is not a GR9 layout; the first 192 lines were read, with its last 4 bytes"},
        {"long.g11", 9660, "9,660 bytes is not a G11 layout; the first 192 lines were read."},
        {"headless.raw", 2560, "2,560 bytes is not a RAW layout (15,372 bytes); it was read from its start as one"},
        {"short.inp", 5000, "5,000 bytes is not an INP layout (16,004 or 16,000 bytes)"},
        {"short.qwf", 5000, "5,000 bytes is not a QWF layout (17,184 bytes)"},
        {"short.mcp", 9001, "9,001 bytes is not an MCP layout (16,008 bytes)"},
        {"short.hip", 10007, "10,007 bytes is not a HIP layout (16,009 or 15,369 bytes)"},
        {"partial.cin", 15875, "15,875 bytes is not a CIN layout (16,384 bytes)"},
        {"short.plm", 3001, "3,001 bytes is not a PLM layout (7,680 bytes)"},
        {"long.pzm", 16000, "16,000 bytes is not a PZM layout (15,360 or 15,872 bytes)"},
    };
    for (const NoLayoutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        TestPicture picture = TestPicture::Open(folder.write(c.Name, PatternBytes(c.Bytes, 3)));
        ASSERT_TRUE(picture.ok());
        EXPECT_TRUE(picture.doc().ReadFromNoLayout);
        EXPECT_EQ(picture.opened.Prepared.Note.rfind(c.NoteStart, 0), 0u) << picture.opened.Prepared.Note;
    }
}

} // namespace
} // namespace qw::test
