/*
 * Tests the selection functions: MarqueeArea turning a drag into a rectangle snapped to whole
 * Atari pixels, and CopySelection, Paste, PlacePaste, SelectFill, Flip, Mirror and SelectNone.
 * Areas are in bitmap pixels, two per column in these kinds (a MIC picture is 320 bitmap pixels
 * across for 160 columns), while `setValue` and `value` work in columns. Paste leaves the bitmap
 * floating in the Selection and ToolState passed to it. PlacePaste then writes it into a bitmap,
 * unless SelectNone drops it first.
 */
#include "DrawingPictures.h"

#include "edit/Selection.h"

#include <array>

namespace qw::test {
namespace {

struct MarqueeCase {
    const char* name;
    PictureType type;
    QPoint anchor, pointer;
    QRect area; // bitmap pixels and rows
};

class MarqueeAreas : public testing::TestWithParam<MarqueeCase> {};

TEST_P(MarqueeAreas, SnapToWholeAtariPixels)
{
    const MarqueeCase& c = GetParam();
    // MarqueeArea is given only the document, so a new picture of the case's kind is enough.
    TestPicture picture = TestPicture::New(c.type);
    EXPECT_EQ(MarqueeArea(picture.doc(), c.anchor, c.pointer), c.area);
}

// The pointer's own column and row are excluded. In the MIC case, (3, 4) to (7, 9) gives columns 3
// to 6 and rows 4 to 8, that is bitmap x 6 with width 8 and height 5. PLM snaps rows to pairs: row
// 3 becomes 2 and height 5 becomes 4. A pointer outside the picture is held at its edge.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MarqueeAreas,
    testing::Values(MarqueeCase{"mic", PictureType::Mic, {3, 4}, {7, 9}, {6, 4, 8, 5}},
                    MarqueeCase{"mic_dragged_backwards", PictureType::Mic, {7, 9}, {3, 4}, {6, 4, 8, 5}},
                    // Corner and size round down separately: columns 4 to 7, not 4 to 9.
                    MarqueeCase{"gr9_odd_start", PictureType::Gr9, {5, 4}, {10, 9}, {8, 4, 8, 5}},
                    MarqueeCase{"plm_two_rows_high", PictureType::Plm, {3, 3}, {8, 8}, {4, 2, 8, 4}},
                    MarqueeCase{"pointer_left_of_and_above_the_picture", PictureType::Mic, {4, 4}, {-3, -2}, {0, 0, 8, 4}}),
    [](const testing::TestParamInfo<MarqueeCase>& info) { return std::string(info.param.name); });

// A MIC picture whose columns all hold different values.
TestPicture Patterned()
{
    TestPicture picture = BlankForDrawing(PictureType::Mic);
    for (int y = 0; y < picture.doc().Height; ++y)
        for (int x = 0; x < picture.doc().Width; ++x)
            picture.setValue(x, y, static_cast<std::uint8_t>(x * 7 + y * 13));
    return picture;
}

// Builds the selection by aggregate order: the area, `true`, then an empty optional.
Selection Framing(const QRect& area) { return {area, true, std::nullopt}; }

TEST(CopySelection, TakesTheLeftHalfOfEveryColumnForBoth)
{
    TestPicture picture = Patterned();
    picture.bitmap().row(2)[7] = 0xAB000000; // the right half of column 3 disagrees
    Canvas canvas = picture.canvas();
    const PictureBitmap copy = CopySelection(canvas, Framing({4, 2, 6, 2}), false); // columns 2 to 4, rows 2 and 3
    ASSERT_EQ(copy.width(), 6);
    ASSERT_EQ(copy.height(), 2);
    for (int r = 0; r < 2; ++r)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(copy.row(r)[x], picture.bitmap().row(2 + r)[4 + (x & ~1)]) << x << ", " << r;
}

TEST(CopySelection, CutPaintsTheSelectionOnTheChosenLayerOnly)
{
    TestPicture picture = BlankForDrawing(PictureType::Inp);
    DocumentRecord& doc = picture.doc();
    for (int y = 0; y < doc.Height; ++y)
        for (int x = 0; x < doc.Width; ++x)
            picture.setValue(x, y, 0x11);
    doc.Layer = 0; // first layer: the high nibble
    doc.SelColumn = 3;
    Canvas canvas = picture.canvas();
    // The area covers columns 1 and 2 of rows 1 and 2. With the high nibble chosen, the cut writes
    // selected column 3 there and leaves the low nibble, so `0x11` becomes `0x31`.
    const PictureBitmap copy = CopySelection(canvas, Framing({2, 1, 4, 2}), true);
    EXPECT_EQ(PictureBitmap::ValueOf(copy.row(0)[0]), 0x11) << "copied before the cut";
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(picture.value(x, y), (x >= 1 && x <= 2 && y >= 1 && y <= 2) ? 0x31 : 0x11) << x << ", " << y;
}

TEST(Paste, CopiedAndPlacedAtItsOwnPlaceChangesNothing)
{
    TestPicture picture = Patterned();
    const auto before = picture.values();
    ToolState tools;
    Selection selection = Framing({20, 7, 30, 11});
    Canvas canvas = picture.canvas();
    // The pointer (10, 7) is the selection's top-left in columns and rows, since bitmap x 20 is
    // column 10.
    Paste(selection, tools, picture.doc(), CopySelection(canvas, selection, false), {10, 7});
    PlacePaste(picture.bitmap(), selection, tools);
    EXPECT_EQ(picture.values(), before);
}

struct PasteCase {
    const char* name;
    PictureType type;
    QPoint pointer;
    Points painted;
};

class PasteAtTheEdge : public testing::TestWithParam<PasteCase> {};

// A paste of 6 bitmap pixels by 3 rows is clipped at the picture's edges.
TEST_P(PasteAtTheEdge, IsClipped)
{
    const PasteCase& c = GetParam();
    TestPicture picture = BlankForDrawing(c.type);
    ToolState tools;
    Selection selection;
    // 6 bitmap pixels are three MIC columns, or one and a half GR9 pixels.
    PictureBitmap pasted(6, 3);
    pasted.fill(PictureBitmap::MakePixel(picture.canvas().colorOf(0x11), 0x11));
    Paste(selection, tools, picture.doc(), std::move(pasted), c.pointer);
    PlacePaste(picture.bitmap(), selection, tools);
    EXPECT_EQ(PaintedPoints(picture), c.painted);
}

// At (158, 190) of a 160 by 192 MIC picture, only columns 158 and 159 of rows 190 and 191 remain.
// In the GR9 case, bitmap pixels −4 to 1 and rows −1 to 1 leave column 0 of rows 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Corners, PasteAtTheEdge,
    testing::Values(PasteCase{"bottom_right", PictureType::Mic, {158, 190}, {{158, 190}, {159, 190}, {158, 191}, {159, 191}}},
                    // Column -1 snaps to -2 (bitmap pixel -4), not 65534 columns to the right.
                    PasteCase{"top_left", PictureType::Gr9, {-1, -1}, {{0, 0}, {0, 1}}}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST(SelectFill, PaintsTheSelectionOrWithNoneTheWholePicture)
{
    for (const bool framed : {true, false}) {
        SCOPED_TRACE(framed ? "framed" : "nothing selected");
        TestPicture picture = BlankForDrawing(PictureType::Mic);
        Selection selection;
        if (framed)
            selection = Framing({2, 1, 4, 1});
        Canvas canvas = picture.canvas();
        SelectFill(canvas, selection);
        const Points painted = PaintedPoints(picture);
        if (framed)
            EXPECT_EQ(painted, (Points{{1, 1}, {2, 1}}));
        else
            EXPECT_EQ(painted.size(), std::size_t(160 * 192));
        // Either way the fill leaves no selection shown.
        EXPECT_FALSE(selection.Shown);
    }
}

// Columns 1 to 3 of rows 1 to 3; the rest of the picture holds $33.
using Block = std::array<std::array<std::uint8_t, 3>, 3>;
// Each value's high digit is its column within the block and its low digit its row, so a moved
// value shows where it came from.
constexpr Block Before = {{{0x00, 0x10, 0x20}, {0x01, 0x11, 0x21}, {0x02, 0x12, 0x22}}};

struct TransformCase {
    const char* name;
    void (*transform)(PictureBitmap&, Selection&);
    Block after;
};

class Transforms : public testing::TestWithParam<TransformCase> {};

TEST_P(Transforms, MoveWholePixelsWithinTheSelection)
{
    const TransformCase& c = GetParam();
    TestPicture picture = BlankForDrawing(PictureType::Mic);
    // The surrounding `0x33` would show any value moved outside the selection.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setValue(x, y, 0x33);
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 3; ++j)
            picture.setValue(1 + j, 1 + r, Before[r][j]);
    // Bitmap x 2 with width 6 is columns 1 to 3, exactly the block's columns, for rows 1 to 3.
    Selection selection = Framing({2, 1, 6, 3});
    c.transform(picture.bitmap(), selection);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool inside = x >= 1 && x <= 3 && y >= 1 && y <= 3;
            EXPECT_EQ(picture.value(x, y), inside ? c.after[y - 1][x - 1] : 0x33) << x << ", " << y;
        }
    EXPECT_TRUE(selection.exists());
}

INSTANTIATE_TEST_SUITE_P(
    FlipAndMirror, Transforms,
    testing::Values(TransformCase{"flip", Flip, {{{0x02, 0x12, 0x22}, {0x01, 0x11, 0x21}, {0x00, 0x10, 0x20}}}},
                    TransformCase{"mirror", Mirror, {{{0x20, 0x10, 0x00}, {0x21, 0x11, 0x01}, {0x22, 0x12, 0x02}}}}),
    [](const testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

TEST(Flip, WithNothingSelectedTurnsTheWholePictureAndSelectsIt)
{
    TestPicture picture = Patterned();
    // The patterned picture makes the bottom-left value distinct, so it is recognisable at the top
    // after the flip.
    const std::uint8_t bottomLeft = picture.value(0, 191);
    Selection selection;
    Flip(picture.bitmap(), selection);
    EXPECT_EQ(picture.value(0, 0), bottomLeft);
    EXPECT_TRUE(selection.exists());
    // The new selection is the whole picture: 320 bitmap pixels by 192 rows.
    EXPECT_EQ(selection.Area, QRect(0, 0, 320, 192));
}

TEST(SelectNone, DropsAFloatingPasteUnplaced)
{
    TestPicture picture = BlankForDrawing(PictureType::Mic);
    ToolState tools;
    Selection selection;
    Paste(selection, tools, picture.doc(), PictureBitmap(2, 1), {3, 3});
    SelectNone(selection, tools);
    EXPECT_FALSE(selection.Floating);
    EXPECT_FALSE(selection.Shown);
    EXPECT_FALSE(tools.ButtonDown);
    // The dropped paste is gone rather than kept: placing after SelectNone writes nothing.
    PlacePaste(picture.bitmap(), selection, tools);
    EXPECT_TRUE(PaintedPoints(picture).empty());
}

} // namespace
} // namespace qw::test
