#include "convert/RemapConversion.h"
#include "support/BuiltInPalette.h"
#include "support/Greys.h"
#include "palette/AtariPalette.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qw::test {
namespace {

// Slots that are all `filler` except the listed ones.
TargetSlots SlotsWith(Color filler, std::initializer_list<std::pair<int, Color>> set)
{
    TargetSlots slotColors;
    slotColors.fill(filler);
    for (const auto& [slot, color] : set)
        slotColors[slot] = color;
    return slotColors;
}

// A row of PC pixels, one per channel level, repeated on every line.
ColorPicture RowPicture(const std::vector<Color>& row, int height = 1)
{
    ColorPicture picture(static_cast<int>(row.size()), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.set(x, y, row[x]);
    return picture;
}

// The area a picture covers from the top left corner.
QRect Whole(const ColorPicture& picture) { return QRect(0, 0, picture.width, picture.height); }

std::uint32_t Little32(const FileImage& file, std::size_t at)
{
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<std::uint32_t>(file[at + 3]) << 24;
}

TEST(RemapChoiceResets, FixedCellsGoBackToTheFirstColour)
{
    struct Case {
        RemapTarget target;
        int selected;
        bool resetsFirst, resetsSecond;
    };
    const Case cases[] = {
        {RemapTarget::Mic, -1, false, false}, {RemapTarget::G10, -1, false, false},
        {RemapTarget::Inp, 1, true, false},   {RemapTarget::Cin, 1, true, false},
        {RemapTarget::Rip, 1, true, false},   {RemapTarget::Hip, 1, true, false},
        {RemapTarget::Pzm, 1, true, false},   {RemapTarget::Raw, 1, true, true},
    };
    for (const Case& c : cases) {
        RemapChoice choice = InitialRemapChoice();
        choice.Target = c.target;
        choice.FirstStripSources[0] = 7;
        choice.SecondStripSources[0] = 9;
        EXPECT_EQ(ResetFixedCells(choice), c.selected) << int(c.target);
        EXPECT_EQ(choice.FirstStripSources[0], c.resetsFirst ? 0 : 7) << int(c.target);
        EXPECT_EQ(choice.SecondStripSources[0], c.resetsSecond ? 0 : 9) << int(c.target);
        EXPECT_EQ(HasFixedFirstCell(c.target), c.selected == 1) << int(c.target);
    }
}

TEST(RemapChoiceCells, ChoosableRegistersOfEachType)
{
    const auto range = [](int strip, int from, int to) {
        std::vector<RegisterCell> cells;
        for (int cell = from; cell <= to; ++cell)
            cells.push_back({strip, cell});
        return cells;
    };
    std::vector<RegisterCell> raw = range(0, 1, 3);
    for (const RegisterCell cell : range(1, 1, 3))
        raw.push_back(cell);
    const std::pair<RemapTarget, std::vector<RegisterCell>> cases[] = {
        {RemapTarget::Mic, range(0, 0, 3)}, {RemapTarget::Inp, range(0, 1, 3)}, {RemapTarget::G10, range(0, 0, 8)},
        {RemapTarget::Raw, raw},            {RemapTarget::Hip, {}},             {RemapTarget::Cin, range(0, 1, 3)},
        {RemapTarget::Rip, range(0, 1, 8)}, {RemapTarget::Pzm, {}},
    };
    for (const auto& [type, cells] : cases)
        EXPECT_EQ(ChoosableRegisters(type), cells) << static_cast<int>(type);
}

TEST(RemapChoiceCells, HeldAtariColoursStandForTheListEntry)
{
    ColorPicture source(3, 1);
    source.set(1, 0, BuiltIn()[0x96]);
    source.set(2, 0, BuiltIn()[0x34]);
    const ColorList list = BuildColorList(source);
    RemapChoice choice = InitialRemapChoice();
    choice.FirstStripFixed[1] = 0x47; // odd: only G10 keeps it
    choice.FirstStripFixed[5] = 0x20; // beyond MIC's registers

    const RegisterValues mic = RegistersOf(choice, list, BuiltIn());
    EXPECT_EQ(mic.first[1], 0x46);
    EXPECT_EQ(mic.first[2], 0x34); // the list's entry
    EXPECT_EQ(RegisterCellColor(choice, {0, 1}, list, BuiltIn()), BuiltIn()[0x46]);
    EXPECT_EQ(RegisterCellColor(choice, {0, 2}, list, BuiltIn()), BuiltIn()[0x34]);
    choice.Target = RemapTarget::G10;
    EXPECT_EQ(RegistersOf(choice, list, BuiltIn()).first[1], 0x47);
    EXPECT_EQ(RegistersOf(choice, list, BuiltIn()).first[5], 0x20);

    // A fixed black cell stays black whatever it holds; a reset forgets it.
    choice.Target = RemapTarget::Raw;
    choice.FirstStripFixed[0] = choice.SecondStripFixed[0] = 0x0E;
    EXPECT_EQ(RegistersOf(choice, list, BuiltIn()).first[0], 0);
    ResetFixedCells(choice);
    EXPECT_FALSE(choice.FirstStripFixed[0] || choice.SecondStripFixed[0]);

    // Assigning registers fills the type's choosable cells alone.
    RegisterValues chosen;
    chosen.first = {0x02, 0x04, 0x06, 0x08, 0x0A, 0x0C, 0x0E, 0x10, 0x12, 0x14, 0x16, 0x18, 0x1A, 0x1C, 0x1E, 0x20};
    chosen.second = chosen.first;
    AssignRegisters(choice, chosen);
    EXPECT_FALSE(choice.FirstStripFixed[0]);
    EXPECT_EQ(choice.FirstStripFixed[3], 0x08);
    EXPECT_EQ(choice.SecondStripFixed[2], 0x06);
    EXPECT_EQ(choice.FirstStripFixed[4], std::nullopt);
    EXPECT_EQ(RegistersOf(choice, list, BuiltIn()).second[3], 0x08);
}

TEST(RemapMatching, SharedSlotColoursMatchTheHighestAndAreWrittenAsTheLowest)
{
    // MIC: slotColors 1..3 distinct, every other slot the background of slot 0.
    const Color background = Grey(0), red = MakeColor(200, 0, 0);
    const TargetSlots slotColors = SlotsWith(background, {{1, red}, {2, Grey(100)}, {3, Grey(200)}});
    const ColorPicture source = RowPicture({background, background, red, red, MakeColor(190, 10, 0), Grey(0)}, 2);

    const RemapOutput output = MatchToSlots(RemapTarget::Mic, slotColors, source, Whole(source));
    EXPECT_EQ(output.Preview.width, 320);
    EXPECT_EQ(output.Preview.height, 192);
    EXPECT_EQ(output.UsedSlotCount, 2); // the filler's last slot (255) and slot 1

    const FileImage bmp = WriteRemapResult(output);
    const std::size_t pixels = 1078;
    const std::size_t bottomRow = pixels;                         // row 191 is stored first
    const std::size_t topRow = pixels + 191 * 320;
    const std::uint8_t expectedTop[6] = {0, 0, 1, 1, 1, 1};
    EXPECT_EQ(std::memcmp(&bmp[topRow], expectedTop, 6), 0);
    EXPECT_EQ(bmp[topRow + 6], 0) << "columns the source does not reach keep slot 0";
    EXPECT_EQ(bmp[bottomRow], 0);
}

TEST(RemapMatching, HandOverBitmapHeaderIsAPlainEightBitWindowsBitmap)
{
    const TargetSlots slotColors = SlotsWith(Grey(0), {{5, MakeColor(1, 2, 3)}});
    const RemapOutput output = MatchToSlots(RemapTarget::Rip, slotColors, RowPicture({Grey(9)}), QRect(0, 0, 1, 1));
    const FileImage bmp = WriteRemapResult(output);

    ASSERT_EQ(bmp.size(), 1078u + 320u * 238u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Little32(bmp, 2), bmp.size());
    EXPECT_EQ(Little32(bmp, 6), 0u);
    EXPECT_EQ(Little32(bmp, 10), 1078u);
    EXPECT_EQ(Little32(bmp, 14), 40u);
    EXPECT_EQ(Little32(bmp, 18), 320u);
    EXPECT_EQ(Little32(bmp, 22), 238u);
    EXPECT_EQ(bmp[26] | bmp[27] << 8, 1);
    EXPECT_EQ(bmp[28] | bmp[29] << 8, 8);
    EXPECT_EQ(Little32(bmp, 30), 0u);
    EXPECT_EQ(Little32(bmp, 34), 320u * 238u);
    EXPECT_EQ(Little32(bmp, 46), 256u);
    EXPECT_EQ(Little32(bmp, 50), 0u);
    const std::uint8_t entry5[4] = {3, 2, 1, 0}; // blue, green, red, 0
    EXPECT_EQ(std::memcmp(&bmp[54 + 5 * 4], entry5, 4), 0);
}

// The mixes of neighbouring PC pixels, per channel: what one picture column
// of a row of grey levels becomes.
TEST(RemapMatching, PerTypeMixesOfNeighbouringPixels)
{
    // Every grey level is its own slot, so the matched colour shows the mix.
    TargetSlots greys;
    for (int n = 0; n < 256; ++n)
        greys[n] = Grey(n);
    struct Case {
        const char* name;
        RemapTarget type;
        std::vector<int> levels;
        int column;
        int expected;
    };
    const Case cases[] = {
        {"MIC takes the left pixel", RemapTarget::Mic, {10, 90}, 0, 10},
        // 0.4 x 5 + 0.4 x 5 is just above 4 with factors just above 0.4.
        {"G10: 0.4 of each of the pair", RemapTarget::G10, {5, 5, 77, 77}, 0, 4},
        {"G10: the group's second column repeats", RemapTarget::G10, {5, 5, 77, 77}, 1, 4},
        {"G10: 0.4 x 255 twice stays 204", RemapTarget::G10, {255, 255}, 0, 204},
        {"RIP: the first group is black", RemapTarget::Rip, {200, 200, 200, 200}, 1, 0},
        {"RIP: 1.2 of three pixels", RemapTarget::Rip, {0, 0, 0, 100, 100, 100}, 2, 120},
        {"PZM: capped at 255", RemapTarget::Pzm, {0, 0, 0, 250, 250, 250}, 2, 255},
        {"HIP: 0.4 of the pixel and both sides", RemapTarget::Hip, {10, 20, 100, 30, 40, 0}, 1, 64},
        {"HIP: no left side at the edge", RemapTarget::Hip, {100, 20, 30, 0}, 0, 52},
        {"HIP: no right side at the end", RemapTarget::Hip, {10, 10, 100, 20}, 1, 44},
    };
    for (const Case& c : cases) {
        std::vector<Color> row;
        for (const int level : c.levels)
            row.push_back(Grey(level));
        const ColorPicture source = RowPicture(row);
        const RemapOutput output = MatchToSlots(c.type, greys, source, QRect(0, 0, source.width, 1));
        EXPECT_EQ(output.Preview.at(2 * c.column, 0), Grey(c.expected)) << c.name;
        EXPECT_EQ(output.Preview.at(2 * c.column + 1, 0), Grey(c.expected)) << c.name;
    }
}

TEST(RemapMatching, SourceIsCutAtTheTypesSizeAndSmallerSourcesLeaveSlot0)
{
    const TargetSlots slotColors = SlotsWith(Grey(0), {{1, Grey(255)}});
    const ColorPicture white(400, 300, Grey(255));
    const RemapOutput large = MatchToSlots(RemapTarget::Inp, slotColors, white, Whole(white));
    EXPECT_EQ(large.Preview.width, 320);
    EXPECT_EQ(large.Preview.height, 200);
    EXPECT_EQ(large.Preview.at(319, 199), Grey(255));

    const ColorPicture narrow(100, 10, Grey(255));
    const RemapOutput small = MatchToSlots(RemapTarget::Inp, slotColors, narrow, Whole(narrow));
    EXPECT_EQ(small.Preview.at(99, 9), Grey(255));
    EXPECT_EQ(small.Preview.at(100, 9), Grey(0)) << "picture column 50 on keeps slot 0";
    EXPECT_EQ(small.Preview.at(0, 10), Grey(0));
}

TEST(RemapImageWhole, DitheredFlatSourceEqualToACandidateStaysThatCandidate)
{
    // An INP picture dithers among its nine slotColors only; a flat source of the
    // colour register 1 shows gives that colour everywhere, with no error.
    const ColorPicture source(320, 238, BuiltIn()[0x46]);
    ColorPicture palette(4, 1);
    palette.set(1, 0, BuiltIn()[0x46]);
    const ColorList list = BuildColorList(palette);
    RemapChoice choice = InitialRemapChoice();
    choice.Target = RemapTarget::Inp;
    for (int item = 1; item <= DitherKernelCount; ++item) {
        choice.DitherItem = item;
        const RemapOutput output = RemapImage(choice, list, source, BuiltIn());
        EXPECT_EQ(output.UsedSlotCount, 1) << DitherItemNames[item];
        EXPECT_EQ(output.Preview.at(317, 199), BuiltIn()[0x46]) << DitherItemNames[item];
    }
}

TEST(RemapImageWhole, DitheringRespectsTheSourceSize)
{
    // Dithering works on the full area, but only the part the source covers
    // is converted.
    const ColorPicture source(100, 20, Grey(128));
    const ColorList list = BuildColorList(source);
    RemapChoice choice = InitialRemapChoice();
    choice.DitherItem = 1;
    const RemapOutput output = RemapImage(choice, list, source, BuiltIn());
    EXPECT_EQ(output.Preview.at(100, 0), output.Slots[0]);
    EXPECT_EQ(output.Preview.at(0, 20), output.Slots[0]);
}

TEST(RemapImageWhole, TheMarginShowsTheDarkestSlotAndIsNeitherConvertedNorDithered)
{
    // White within the covered area, red in the margin the fit left; the
    // margin's own pixels never count. The margin is black in the source
    // preview: it shows the slot nearest black, wherever that slot is. Below
    // a source shorter than the picture, slot 0 stays (value 0, as a
    // shorter picture's missing lines have).
    ColorPicture source(320, 160, MakeColor(255, 0, 0));
    const QRect covered(32, 0, 256, 160);
    for (int y = 0; y < source.height; ++y)
        for (int x = covered.left(); x <= covered.right(); ++x)
            source.set(x, y, MakeColor(255, 255, 255));
    const TargetSlots slotColors =
        SlotsWith(MakeColor(250, 128, 114), {{1, Grey(255)}, {2, MakeColor(255, 0, 0)}, {3, Grey(30)}});
    for (const int dither : {0, 1}) {
        const RemapOutput output = RemapWithSlots(RemapTarget::Mic, dither, slotColors, source, covered);
        for (const int x : {0, 31, 288, 319})
            EXPECT_EQ(output.Preview.at(x, 100), Grey(30)) << x;
        for (const int x : {0, 160, 319})
            EXPECT_EQ(output.Preview.at(x, 170), MakeColor(250, 128, 114)) << x;
        for (const int x : {32, 160, 287})
            EXPECT_EQ(output.Preview.at(x, 100), Grey(255)) << x;
    }
}

TEST(RemapImageConversion, ColourListOfAToolkitPictureReadsEveryRowInOrder)
{
    // Rows beyond the first strip of rows, alpha ignored, and the same list
    // as the plain picture gives.
    QImage image(3, 70, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 0));
    image.setPixel(2, 0, qRgba(1, 2, 3, 255));
    image.setPixel(1, 69, qRgba(200, 100, 50, 128));
    const ColorList list = ColorListOfImage(image);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.colors[0], MakeColor(10, 20, 30));
    EXPECT_EQ(list.colors[1], MakeColor(1, 2, 3));
    EXPECT_EQ(list.colors[2], MakeColor(200, 100, 50));
    EXPECT_EQ(list.colors[3], list.colors[0]);
    EXPECT_EQ(list.colors, BuildColorList(ColorPictureFromImage(image)).colors);
    EXPECT_EQ(ColorListOfImage(QImage()).count, 1);
}

TEST(RemapImageConversion, ImageRoundTripKeepsColours)
{
    ColorPicture picture(3, 2);
    picture.set(0, 0, MakeColor(255, 0, 0));
    picture.set(2, 1, MakeColor(1, 2, 3));
    const ColorPicture back = ColorPictureFromImage(ImageFromColorPicture(picture));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.pixels, picture.pixels);
}

} // namespace
} // namespace qw::test
