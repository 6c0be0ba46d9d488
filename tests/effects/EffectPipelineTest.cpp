#include "support/SampleFiles.h"
#include "support/TestPicture.h"

#include "core/ColorGrid.h"
#include "effects/EffectPipeline.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace qw::test {
namespace {

using samples::PatternedPicture;

void Apply(TestPicture& picture, int code, Selection& selection, std::uint32_t seed = 1)
{
    const EffectSpec& effect = *FindEffect(code);
    EffectParams params = effect.defaults();
    params.Seed = seed;
    Canvas canvas = picture.canvas();
    ApplyEffect(canvas, effect, params, selection);
}

Selection Selected(QRect area) { return Selection{area, true, std::nullopt}; }

// Whether picture column (bitmap pixel x, row y) lies in the area, taken
// `margin` bitmap pixels wider on either side.
bool Inside(const QRect& area, int x, int y, int margin)
{
    return area.adjusted(-margin, 0, margin, 0).contains(x, y);
}

std::vector<int> EffectCodes()
{
    std::vector<int> codes;
    for (const EffectSpec& effect : Effects())
        codes.push_back(effect.Code);
    return codes;
}

class EveryEffect : public testing::TestWithParam<std::tuple<int, PictureType>> {};

// Columns 4 to 15 of rows 6 to 17: whole Atari pixels of every kind. Outside
// it (and outside the turned rectangle of Rotate Left and Right) nothing
// changes, except that a HIP pixel drawn at the selection's edge is a
// colour pair reaching one column beyond. Where an effect paints, every
// value is one the kind can show (Flip and Mirror only move values).
TEST_P(EveryEffect, KeepsToItsSelectionAndToValuesTheKindCanShow)
{
    const auto [code, type] = GetParam();
    TestPicture picture = PatternedPicture(type);
    const TestPicture before = PatternedPicture(type);
    const QRect area(8, 6, 24, 12);
    Selection selection = Selected(area);
    Apply(picture, code, selection);

    const PictureKind& kind = KindOf(type);
    const int margin = kind.Shape == PixelShape::ShiftedPair ? 2 : 0;
    const QRect changeable = area.united(selection.Area);
    const bool paints = !std::holds_alternative<PictureRoutine>(FindEffect(code)->Routine) && !kind.PairedCells;
    for (int y = 0; y < picture.bitmap().height(); ++y) {
        for (int column = 0; column < picture.bitmap().width() / 2; ++column) {
            const std::uint8_t value = picture.value(column, y);
            if (!Inside(changeable, 2 * column, y, margin)) {
                ASSERT_EQ(value, before.value(column, y)) << "column " << column << " row " << y;
            } else if (paints && selection.Area.contains(2 * column, y)) {
                ASSERT_TRUE(IsCellAllowed(kind, value & 15, value >> 4)) << int(value);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryEffect,
                         testing::Combine(testing::ValuesIn(EffectCodes()),
                                          testing::Values(PictureType::Mic, PictureType::Inp, PictureType::Cin, PictureType::Hip, PictureType::Plm, PictureType::Gr9)),
                         [](const testing::TestParamInfo<std::tuple<int, PictureType>>& info) {
                             return std::string(FindEffect(std::get<0>(info.param))->Action) + "_" +
                                    KindOf(std::get<1>(info.param)).Name;
                         });

// MIC registers black, white, blue and red; the picture black throughout.
TestPicture BlackMic()
{
    TestPicture picture = TestPicture::New(PictureType::Mic);
    picture.doc().Colors1 = {0x00, 0x0F, 0x86, 0x24};
    for (int y = 0; y < picture.bitmap().height(); ++y)
        for (int x = 0; x < picture.bitmap().width() / 2; ++x)
            picture.setValue(x, y, 0x00);
    return picture;
}

TEST(ApplyEffect, WithNothingSelectedActsOnTheWholePictureAndSelectsIt)
{
    TestPicture picture = BlackMic();
    Selection selection;
    Apply(picture, 11, selection); // Negative: black turns white
    EXPECT_TRUE(selection.Shown);
    EXPECT_EQ(selection.Area, QRect(0, 0, 320, 192));
    EXPECT_EQ(picture.values(), Bytes(160 * 192, 0x10));
}

TEST(ApplyEffect, AShownEmptySelectionChangesNothing)
{
    TestPicture picture = BlackMic();
    Selection selection = Selected(QRect(10, 10, 0, 0));
    Apply(picture, 11, selection);
    EXPECT_EQ(picture.values(), Bytes(160 * 192, 0x00));
}

TEST(ApplyEffect, KeepsTheCurrentColours)
{
    TestPicture picture = BlackMic();
    DocumentRecord& doc = picture.doc();
    doc.Color1 = 0x86;
    doc.Color2 = 0x24;
    doc.SelColumn = 2;
    doc.SelRow = 1;
    Selection selection;
    Apply(picture, 11, selection);
    EXPECT_EQ(doc.Color1, 0x86);
    EXPECT_EQ(doc.Color2, 0x24);
    EXPECT_EQ(doc.SelColumn, 2);
    EXPECT_EQ(doc.SelRow, 1);
}

struct LayerCase {
    const char* name;
    std::uint8_t layer;
    std::uint8_t keptNibbles; // the nibbles of the layer not drawn on
};

class EffectLayer : public testing::TestWithParam<LayerCase> {};

// Negative on an INP picture changes only the layer chosen.
TEST_P(EffectLayer, ChangesOnlyTheChosenLayer)
{
    TestPicture picture = PatternedPicture(PictureType::Inp);
    picture.doc().Colors1 = {0x00, 0x0F, 0x86, 0x24};
    picture.doc().Colors2 = {0x00, 0x0F, 0xC8, 0x46};
    picture.doc().Layer = GetParam().layer;
    const Bytes before = picture.values();
    Selection selection;
    Apply(picture, 11, selection);
    const Bytes after = picture.values();
    bool changed = false;
    for (std::size_t i = 0; i < after.size(); ++i) {
        ASSERT_EQ(after[i] & GetParam().keptNibbles, before[i] & GetParam().keptNibbles) << i;
        changed = changed || after[i] != before[i];
    }
    EXPECT_TRUE(changed);
}

INSTANTIATE_TEST_SUITE_P(Layers, EffectLayer,
                         testing::Values(LayerCase{"First", 0, 0x0F}, LayerCase{"Second", 1, 0xF0}),
                         [](const testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

// A small MIC picture's rows of values, one digit per picture column: digit
// d stands for register d, value d << 4.
using ValueRows = std::vector<std::string>;

void PutRows(TestPicture& picture, QPoint corner, const ValueRows& rows)
{
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int j = 0; j < static_cast<int>(rows[r].size()); ++j)
            picture.setValue(corner.x() + j, corner.y() + r, static_cast<std::uint8_t>((rows[r][j] - '0') << 4));
}

ValueRows RowsAt(const TestPicture& picture, QPoint corner, QSize columnsAndRows)
{
    ValueRows rows;
    for (int r = 0; r < columnsAndRows.height(); ++r) {
        std::string row;
        for (int j = 0; j < columnsAndRows.width(); ++j)
            row += static_cast<char>('0' + (picture.value(corner.x() + j, corner.y() + r) >> 4));
        rows.push_back(row);
    }
    return rows;
}

struct TurnCase {
    const char* name;
    int code;
    ValueRows before;
    ValueRows after;
};

class QuarterTurn : public testing::TestWithParam<TurnCase> {};

// The picture turns about its centre in its own rectangle, measured in
// bitmap pixels as the screen shows them (a column two wide, a row one
// high), so every new column takes the row under its left bitmap pixel and
// a column of the source fills two rows. What the turn carries outside is
// cut, what it does not reach takes value 0, and the whole picture stays
// selected.
TEST_P(QuarterTurn, TurnsTheWholePictureAboutItsCentre)
{
    const TurnCase& c = GetParam();
    TestPicture picture = BlackMic();
    const QSize size(static_cast<int>(c.before[0].size()), static_cast<int>(c.before.size()));
    picture.bitmap() = PictureBitmap(2 * size.width(), size.height());
    PutRows(picture, {0, 0}, c.before);
    Selection selection;
    Apply(picture, c.code, selection);
    EXPECT_EQ(RowsAt(picture, {0, 0}, size), c.after);
    EXPECT_EQ(selection.Area, QRect(0, 0, 2 * size.width(), size.height()));
}

// The same turn of a selection in a larger picture: the selection keeps its
// place and size, and nothing outside it changes.
TEST_P(QuarterTurn, TurnsASelectionAboutItsCentreInItsPlace)
{
    const TurnCase& c = GetParam();
    TestPicture picture = BlackMic();
    const QPoint corner(20, 30);
    const QSize size(static_cast<int>(c.before[0].size()), static_cast<int>(c.before.size()));
    const QRect area(2 * corner.x(), corner.y(), 2 * size.width(), size.height());
    for (int y = 0; y < picture.bitmap().height(); ++y)
        for (int x = 0; x < picture.bitmap().width() / 2; ++x)
            picture.setValue(x, y, 0x20);
    PutRows(picture, corner, c.before);
    Selection selection = Selected(area);
    Apply(picture, c.code, selection);
    EXPECT_EQ(RowsAt(picture, corner, size), c.after);
    EXPECT_EQ(selection.Area, area);
    for (int y = 0; y < picture.bitmap().height(); ++y)
        for (int x = 0; x < picture.bitmap().width() / 2; ++x)
            if (!area.contains(2 * x, y)) {
                ASSERT_EQ(picture.value(x, y), 0x20) << "column " << x << " row " << y;
            }
}

// Worked out by hand. A wide picture of 8 columns and 4 rows (16 x 4 bitmap
// pixels) turned keeps the middle 4 bitmap pixels, columns 3 and 4, of which
// column 3 takes row 3 clockwise (the bottom goes left) and row 0
// anticlockwise. A tall one of 2 columns and 8 rows keeps its middle rows.
const ValueRows Wide = {"12312312", "23123123", "31231231", "22231222"};
const ValueRows Tall = {"12", "23", "31", "13", "21", "32", "11", "33"};

INSTANTIATE_TEST_SUITE_P(
    Turns, QuarterTurn,
    testing::Values(TurnCase{"RightWide", 32, Wide, {"00032000", "00032000", "00013000", "00013000"}},
                    TurnCase{"LeftWide", 33, Wide, {"00021000", "00021000", "00013000", "00013000"}},
                    TurnCase{"RightTall", 32, Tall, {"00", "00", "31", "31", "23", "23", "00", "00"}},
                    TurnCase{"LeftTall", 33, Tall, {"00", "00", "11", "11", "32", "32", "00", "00"}}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

class RandomEffect : public testing::TestWithParam<int> {};

// Color Noise, Spray, Plasma Cloud and Marble: the same seed paints the same
// picture, another seed another one.
TEST_P(RandomEffect, TheSeedReproducesThePicture)
{
    auto paint = [](std::uint32_t seed) {
        TestPicture picture = PatternedPicture(PictureType::Inp);
        Selection selection = Selected(QRect(0, 0, 64, 40));
        Apply(picture, GetParam(), selection, seed);
        return picture.values();
    };
    EXPECT_EQ(paint(5), paint(5));
    EXPECT_NE(paint(5), paint(6));
}

INSTANTIATE_TEST_SUITE_P(Effects, RandomEffect, testing::Values(29, 30, 35, 37),
                         [](const testing::TestParamInfo<int>& info) { return FindEffect(info.param)->Action; });

} // namespace
} // namespace qw::test
