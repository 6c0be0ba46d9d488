#include "support/TestPicture.h"

#include "edit/PickColor.h"

#include <gtest/gtest.h>

namespace qw::test {
namespace {

struct PickCase {
    const char* name;
    PictureType type;
    std::uint8_t value; // of the column picked at (7, 5)
    int selColumn, selRow;
};

class PickColorCases : public testing::TestWithParam<PickCase> {};

TEST_P(PickColorCases, TakesBothLayersColourIndicesAtOnce)
{
    const PickCase& c = GetParam();
    TestPicture picture = TestPicture::New(c.type);
    DocumentRecord& doc = picture.doc();
    picture.setValue(7, 5, c.value);
    Canvas canvas = picture.canvas();
    PickColor(canvas, {7, 5});
    EXPECT_EQ(doc.SelColumn, c.selColumn);
    EXPECT_EQ(doc.SelRow, c.selRow);
    if (c.type != PictureType::Hip) { // a HIP picture's current colour is its pair, not its registers
        EXPECT_EQ(doc.Color1, doc.Colors1[c.selColumn]);
        EXPECT_EQ(doc.Color2, doc.Colors2[c.selRow]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PickColorCases,
    testing::Values(PickCase{"mic", PictureType::Mic, 0x20, 2, 0}, PickCase{"inp", PictureType::Inp, 0x21, 2, 1},
                    PickCase{"cin", PictureType::Cin, 0xE7, 14, 7},
                    // HIP: the grid cell (column 2, row 3) of pair $48, found by its colour.
                    PickCase{"hip", PictureType::Hip, 0x48, 2, 3}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

TEST(PickColor, OutsideThePictureChangesNothing)
{
    TestPicture picture = TestPicture::New(PictureType::Inp);
    DocumentRecord& doc = picture.doc();
    doc.SelColumn = 3;
    doc.SelRow = 2;
    const DocumentRecord before = doc;
    Canvas canvas = picture.canvas();
    for (const QPoint outside : {QPoint(doc.Width, 0), QPoint(-1, 0), QPoint(0, doc.Height), QPoint(0, -1)}) {
        PickColor(canvas, outside);
        EXPECT_EQ(doc.SelColumn, before.SelColumn);
        EXPECT_EQ(doc.SelRow, before.SelRow);
        EXPECT_EQ(doc.Color1, before.Color1);
        EXPECT_EQ(doc.Color2, before.Color2);
    }
}

} // namespace
} // namespace qw::test
