#include "support/SampleFiles.h"
#include "support/TestPicture.h"

#include "core/ColorGrid.h"
#include "effects/EffectPipeline.h"

#include <gtest/gtest.h>

#include <tuple>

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

struct TurnCase {
    const char* name;
    int code;
    QRect before;
    QRect after;
};

class QuarterTurn : public testing::TestWithParam<TurnCase> {};

// The selection keeps its corner and exchanges width and height, cut where
// it would pass the picture's right or bottom edge (MIC: 320 x 192). What
// the old selection covered outside the new one keeps its values.
TEST_P(QuarterTurn, ExchangesTheSelectionsWidthAndHeight)
{
    const TurnCase& c = GetParam();
    TestPicture picture = PatternedPicture(PictureType::Mic);
    const TestPicture before = PatternedPicture(PictureType::Mic);
    Selection selection = Selected(c.before);
    Apply(picture, c.code, selection);
    EXPECT_EQ(selection.Area, c.after);
    for (int y = c.before.top(); y <= c.before.bottom(); ++y)
        for (int x = c.before.left(); x <= c.before.right(); x += 2)
            if (!c.after.contains(x, y)) {
                ASSERT_EQ(picture.value(x / 2, y), before.value(x / 2, y));
            }
}

INSTANTIATE_TEST_SUITE_P(
    Turns, QuarterTurn,
    testing::Values(TurnCase{"RightAtTheBottomEdge", 32, {60, 182, 40, 10}, {60, 182, 10, 10}},
                    TurnCase{"LeftInTheMiddle", 33, {20, 50, 40, 10}, {20, 50, 10, 40}},
                    TurnCase{"RightAtTheRightEdge", 32, {300, 10, 10, 40}, {300, 10, 20, 10}}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

// Rows of four values in turn, one value per row, so that a turned row is a
// column of one value. A selection of odd height turns with its rows in
// place: clockwise the top row becomes the right column, anticlockwise the
// left one. Each new column samples the row under its left bitmap pixel.
TEST(QuarterTurn, MovesRowsIntoColumns)
{
    const QRect area(20, 30, 40, 11);
    const auto rowValue = [](int row) { return static_cast<std::uint8_t>((row * 3 % 4) << 4); };
    for (const int code : {32, 33}) {
        TestPicture picture = TestPicture::New(PictureType::Mic);
        for (int row = 0; row < 80; ++row)
            for (int column = 0; column < 40; ++column)
                picture.setValue(column, row, rowValue(row));
        Selection selection = Selected(area);
        Apply(picture, code, selection);
        ASSERT_EQ(selection.Area, QRect(20, 30, 11, 40));
        for (int j = 0; j < 5; ++j) {
            const int sourceRow = code == 32 ? area.top() + 10 - 2 * j : area.top() + 2 * j;
            for (int r = 0; r < 40; ++r)
                ASSERT_EQ(picture.value(10 + j, 30 + r), rowValue(sourceRow)) << "code " << code << " column " << j << " row " << r;
        }
    }
}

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
