#include "DrawingPictures.h"

#include "edit/DrawingPrimitives.h"

#include <functional>
#include <initializer_list>

namespace qw::test {
namespace {

// One drawing on a blank picture and every column it must paint, worked out
// by hand from the integer rules.
struct DrawCase {
    const char* name;
    PictureType type;
    std::function<void(Canvas&)> draw;
    Points painted;
};

class Drawing : public testing::TestWithParam<DrawCase> {};

TEST_P(Drawing, PaintsExactlyTheWorkedOutColumns)
{
    const DrawCase& c = GetParam();
    TestPicture picture = BlankForDrawing(c.type);
    Canvas canvas = picture.canvas();
    c.draw(canvas);
    EXPECT_EQ(PaintedPoints(picture), c.painted);
}

std::string CaseName(const testing::TestParamInfo<DrawCase>& info) { return info.param.name; }

// The columns first to last of each listed row: a solid shape, row by row.
struct Run {
    int row, first, last;
};
Points Runs(std::initializer_list<Run> runs)
{
    Points points;
    for (const Run& run : runs)
        for (int x = run.first; x <= run.last; ++x)
            points.emplace(x, run.row);
    return points;
}

// Brush dabs centred on (10, 10), in steps of one Atari pixel: one column for
// MIC, a pair of columns for GR9, a 2 x 2 block for PLM.
INSTANTIATE_TEST_SUITE_P(
    BrushDab, Drawing,
    testing::Values(
        DrawCase{"size1", PictureType::Mic, [](Canvas& c) { BrushDab(c, {10, 10}, 1); }, {{10, 10}}},
        DrawCase{"size2_plus", PictureType::Mic, [](Canvas& c) { BrushDab(c, {10, 10}, 2); },
                 Runs({{9, 10, 10}, {10, 9, 11}, {11, 10, 10}})},
        DrawCase{"size3_diamond", PictureType::Mic, [](Canvas& c) { BrushDab(c, {10, 10}, 3); },
                 Runs({{8, 10, 10}, {9, 9, 11}, {10, 8, 12}, {11, 9, 11}, {12, 10, 10}})},
        DrawCase{"gr9_size2", PictureType::Gr9, [](Canvas& c) { BrushDab(c, {10, 10}, 2); },
                 Runs({{9, 10, 11}, {10, 8, 13}, {11, 10, 11}})},
        DrawCase{"gr9_size3", PictureType::Gr9, [](Canvas& c) { BrushDab(c, {10, 10}, 3); },
                 Runs({{8, 10, 11}, {9, 8, 13}, {10, 6, 15}, {11, 8, 13}, {12, 10, 11}})},
        DrawCase{"plm_size2_blocks", PictureType::Plm, [](Canvas& c) { BrushDab(c, {10, 10}, 2); },
                 Runs({{8, 10, 11}, {9, 10, 11}, {10, 8, 13}, {11, 8, 13}, {12, 10, 11}, {13, 10, 11}})},
        DrawCase{"size0_nothing", PictureType::Mic, [](Canvas& c) { BrushDab(c, {10, 10}, 0); }, {}},
        DrawCase{"size4_nothing", PictureType::Mic, [](Canvas& c) { BrushDab(c, {10, 10}, 4); }, {}}),
    CaseName);

// A vertical stroke of the wide brushes is one solid band: the vertical
// edges of strokes and shapes have no gaps between columns.
INSTANTIATE_TEST_SUITE_P(
    VerticalStroke, Drawing,
    testing::Values(
        DrawCase{"mic_size2", PictureType::Mic, [](Canvas& c) { DrawLine(c, {10, 5}, {10, 8}, 2); },
                 Runs({{4, 10, 10}, {5, 9, 11}, {6, 9, 11}, {7, 9, 11}, {8, 9, 11}, {9, 10, 10}})},
        DrawCase{"mic_size3", PictureType::Mic, [](Canvas& c) { DrawLine(c, {10, 5}, {10, 7}, 3); },
                 Runs({{3, 10, 10}, {4, 9, 11}, {5, 8, 12}, {6, 8, 12}, {7, 8, 12}, {8, 9, 11}, {9, 10, 10}})},
        DrawCase{"gr9_size2", PictureType::Gr9, [](Canvas& c) { DrawLine(c, {10, 5}, {10, 7}, 2); },
                 Runs({{4, 10, 11}, {5, 8, 13}, {6, 8, 13}, {7, 8, 13}, {8, 10, 11}})},
        DrawCase{"gr9_size3", PictureType::Gr9, [](Canvas& c) { DrawLine(c, {10, 5}, {10, 6}, 3); },
                 Runs({{3, 10, 11}, {4, 8, 13}, {5, 6, 15}, {6, 6, 15}, {7, 8, 13}, {8, 10, 11}})}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    DrawLine, Drawing,
    testing::Values(
        DrawCase{"shallow", PictureType::Mic, [](Canvas& c) { DrawLine(c, {2, 3}, {6, 5}, 1); },
                 {{2, 3}, {3, 4}, {4, 4}, {5, 5}, {6, 5}}},
        // Drawn backwards the steps fall elsewhere: the rule is not symmetric.
        DrawCase{"shallow_backwards", PictureType::Mic, [](Canvas& c) { DrawLine(c, {6, 5}, {2, 3}, 1); },
                 {{6, 5}, {5, 4}, {4, 4}, {3, 3}, {2, 3}}},
        DrawCase{"steep", PictureType::Mic, [](Canvas& c) { DrawLine(c, {1, 1}, {2, 5}, 1); },
                 {{1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 5}}},
        DrawCase{"leftwards", PictureType::Mic, [](Canvas& c) { DrawLine(c, {3, 2}, {0, 2}, 1); }, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        DrawCase{"one_point", PictureType::Mic, [](Canvas& c) { DrawLine(c, {4, 4}, {4, 4}, 1); }, {{4, 4}}}),
    CaseName);

// Circles centred on (10, 10): rows doubled, each drawn twice.
INSTANTIATE_TEST_SUITE_P(
    DrawCircle, Drawing,
    testing::Values(
        DrawCase{"radius0", PictureType::Mic, [](Canvas& c) { DrawCircle(c, {10, 10}, 0, 1); }, {{10, 9}, {10, 10}, {10, 11}}},
        DrawCase{"radius1", PictureType::Mic, [](Canvas& c) { DrawCircle(c, {10, 10}, 1, 1); },
                 {{9, 9}, {9, 10}, {9, 11}, {11, 9}, {11, 10}, {11, 11}, {10, 7}, {10, 8}, {10, 12}, {10, 13}}},
        DrawCase{"radius2", PictureType::Mic, [](Canvas& c) { DrawCircle(c, {10, 10}, 2, 1); },
                 {{8, 9},   {8, 10},  {8, 11},  {12, 9},  {12, 10}, {12, 11}, {10, 5},  {10, 6},  {10, 14},
                  {10, 15}, {8, 7},   {8, 8},   {8, 12},  {8, 13},  {12, 7},  {12, 8},  {12, 12}, {12, 13},
                  {9, 5},   {9, 6},   {9, 14},  {9, 15},  {11, 5},  {11, 6},  {11, 14}, {11, 15}}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    DrawEllipse, Drawing,
    testing::Values(
        DrawCase{"axes0_nothing", PictureType::Mic, [](Canvas& c) { DrawEllipse(c, {10, 10}, 0, 0, 1); }, {}},
        DrawCase{"axes1_nothing", PictureType::Mic, [](Canvas& c) { DrawEllipse(c, {10, 10}, 1, 1, 1); }, {}},
        DrawCase{"wide2x1", PictureType::Mic, [](Canvas& c) { DrawEllipse(c, {10, 10}, 2, 1, 1); },
                 {{10, 9}, {10, 11}, {9, 9}, {11, 9}, {9, 11}, {11, 11}}},
        // Only the second pass, with the axes exchanged, draws a tall one.
        DrawCase{"tall1x3", PictureType::Mic, [](Canvas& c) { DrawEllipse(c, {10, 10}, 1, 3, 1); },
                 {{9, 8}, {9, 9}, {9, 10}, {9, 11}, {9, 12}, {11, 8}, {11, 9}, {11, 10}, {11, 11}, {11, 12}}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    DrawRectangle, Drawing,
    testing::Values(DrawCase{"from_bottom_right", PictureType::Mic, [](Canvas& c) { DrawRectangle(c, {4, 4}, {1, 2}, 1); },
                             {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {4, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}}),
    CaseName);

// Strokes past the edges paint only their points inside the picture: none
// wraps into a neighbouring row and none lands outside (MIC is 160 x 192,
// PLM's 2 x 2 blocks end at column 159 and row 191).
INSTANTIATE_TEST_SUITE_P(
    PastTheEdge, Drawing,
    testing::Values(
        DrawCase{"line_out_right", PictureType::Mic, [](Canvas& c) { DrawLine(c, {157, 5}, {165, 5}, 1); },
                 {{157, 5}, {158, 5}, {159, 5}}},
        DrawCase{"line_in_from_top_left", PictureType::Mic, [](Canvas& c) { DrawLine(c, {-2, -2}, {2, 2}, 1); },
                 {{0, 0}, {1, 1}, {2, 2}}},
        DrawCase{"diamond_top_left", PictureType::Mic, [](Canvas& c) { BrushDab(c, {0, 0}, 3); },
                 Runs({{0, 0, 2}, {1, 0, 1}, {2, 0, 0}})},
        DrawCase{"diamond_bottom_right", PictureType::Mic, [](Canvas& c) { BrushDab(c, {159, 191}, 3); },
                 Runs({{189, 159, 159}, {190, 158, 159}, {191, 157, 159}})},
        DrawCase{"plm_block_beyond_corner", PictureType::Plm, [](Canvas& c) { BrushDab(c, {161, 193}, 1); }, {}},
        DrawCase{"huge_circle_around", PictureType::Mic, [](Canvas& c) { DrawCircle(c, {80, 96}, 5000, 3); }, {}},
        DrawCase{"huge_ellipse_around", PictureType::Mic, [](Canvas& c) { DrawEllipse(c, {80, 96}, 100000, 100000, 3); }, {}}),
    CaseName);

} // namespace
} // namespace qw::test
