#include "support/BuiltInPalette.h"
#include "support/GuiTest.h"
#include "ui/convert/RemapDialogItems.h"

#include "ui/convert/RemapDialog.h"
#include "ui/ClickableImage.h"
#include "palette/AtariPalette.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace qw::test {
namespace {

// The source colours are palette colours, so each hint names a known Atari
// value; 0x47 has an odd luminance, which the hints show as even.
constexpr std::array<int, 6> SourceValues = {0x94, 0x46, 0xC8, 0x1E, 0x47, 0x0A};

Color SourceColor(int i) { return BuiltIn()[SourceValues[i]]; }

// 6 x 2 pixels: the six colours, then the same row reversed.
QImage SixColourSource()
{
    QImage image(6, 2, QImage::Format_RGB32);
    for (int x = 0; x < 6; ++x) {
        image.setPixelColor(x, 0, ToQColor(SourceColor(x)));
        image.setPixelColor(x, 1, ToQColor(SourceColor(5 - x)));
    }
    return image;
}

// Hints as plain strings, so that a failure prints them readably.
std::string Hint(const QWidget* widget) { return widget->toolTip().toStdString(); }

std::string Description(Color c, const char* atariHex)
{
    return QString("RGB (%1, %2, %3)\r\nGTIA ($%4)")
        .arg(RedOf(c))
        .arg(GreenOf(c))
        .arg(BlueOf(c))
        .arg(atariHex)
        .toStdString();
}

std::string UniqueColors(int n)
{
    return "The number of unique colors used in this image is " + std::to_string(n) + ".";
}

QPoint CellCentre(int column, int row = 0) { return {17 * column + 8, 17 * row + 8}; }

// How a test starts: as the dialog opens (fitted, best colours), or from
// the first colours of a cropped source, which the tests of hand-made
// choices build on.
enum class Start { AsOpened, FirstColorsCropped };

struct RemapFixture {
    std::unique_ptr<RemapDialog> dialog;

    explicit RemapFixture(const QImage& source = SixColourSource(), Start start = Start::FirstColorsCropped)
    {
        TestApplication();
        dialog = std::make_unique<RemapDialog>();
        dialog->begin(source, BuiltIn());
        dialog->show();
        dialog->finishColorSearch();
        if (start == Start::FirstColorsCropped)
            startFromFirstColorsCropped();
    }

    void startFromFirstColorsCropped() const
    {
        click(firstColors(), {5, 5});
        choose("Crop");
    }

    ClickableImage* grid() const { return dialog->findChild<ClickableImage*>("ColorGrid"); }
    ClickableImage* strip(int n) const
    {
        return dialog->findChild<ClickableImage*>(n == 0 ? "FirstStrip" : "SecondStrip");
    }
    QSpinBox* edit(const QString& name) const { return dialog->findChild<QSpinBox*>(name + "Edit"); }
    QColor face() const { return dialog->palette().color(QPalette::Button); }

    QRadioButton* item(const QString& text) const { return DialogItem(*dialog, text); }
    void choose(const QString& text) const { ChooseDialogItem(*dialog, text); }
    static void click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

    static void hover(QWidget* widget, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // The cell of the strip whose frame shows, -1 when none does.
    int framedStripCell(int n) const
    {
        const QImage& image = strip(n)->image();
        for (int i = 0; i < 16; ++i)
            if (image.pixelColor(17 * i, 8) == Qt::black && image.pixelColor(17 * i + 17, 8) == Qt::black)
                return i;
        return -1;
    }

    QPoint framedGridCell() const
    {
        const QImage& image = grid()->image();
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                if (image.pixelColor(17 * c, 17 * r + 8) == Qt::black &&
                    image.pixelColor(17 * c + 8, 17 * r + 17) == Qt::black)
                    return {c, r};
        return {-1, -1};
    }

    QColor stripCell(int n, int i) const { return strip(n)->image().pixelColor(CellCentre(i)); }
    QPushButton* bestColors() const { return dialog->findChild<QPushButton*>("BestColors"); }
    QPushButton* firstColors() const { return dialog->findChild<QPushButton*>("FirstColors"); }

    // Clicks "Best Colors" and takes its answer, which comes from another
    // thread while the dialog goes on answering.
    void chooseBestColors() const
    {
        click(bestColors(), {5, 5});
        EXPECT_FALSE(bestColors()->isEnabled());
        EXPECT_TRUE(dialog->isChoosingColors());
        dialog->finishColorSearch();
    }

    std::set<int> registerValues() const
    {
        std::set<int> values;
        for (int i = 0; i < 4; ++i)
            values.insert(AverageColorAtari(dialog->result().Slots[i], BuiltIn()));
        return values;
    }
};

// Four quarters, each one Atari colour none of which is among the first
// colours of the source's list: its top left quarter is a gradient.
constexpr std::array<int, 4> QuarterValues = {0x96, 0x0E, 0x34, 0xC8};
QImage AtariQuarters(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, ToQColor(BuiltIn()[QuarterValues[(2 * y >= size.height()) * 2 +
                                                                       (2 * x >= size.width())]]));
    return image;
}

TEST(RemapDialog, OpensFittedWithTheBestColoursAsTheCommandLineConverts)
{
    // As wide for its height as MIC's picture, so that no margin takes a colour.
    RemapFixture f(AtariQuarters({640, 384}), Start::AsOpened);
    EXPECT_EQ(f.dialog->windowTitle(), "Remap Colors");
    EXPECT_TRUE(f.item("MIC (4 colors)")->isChecked());
    EXPECT_TRUE(f.item("None")->isChecked());
    EXPECT_TRUE(f.item("Fit")->isChecked());
    for (const char* name : {"Brightness", "Contrast", "Saturation"})
        EXPECT_EQ(f.edit(name)->value(), 0) << name;
    EXPECT_EQ(f.dialog->findChild<QSlider*>("BrightnessTrack")->value(), 256);
    EXPECT_FALSE(f.dialog->refreshTimer().isActive());
    EXPECT_EQ(f.dialog->adjustedSource().size(), QSize(320, 192));
    // The first colours of the list are the gradient's; the search finds
    // the four quarters' colours.
    EXPECT_EQ(f.registerValues(), std::set<int>(QuarterValues.begin(), QuarterValues.end()));
    EXPECT_TRUE(f.bestColors()->isEnabled());
    EXPECT_TRUE(f.firstColors()->isEnabled());
}

TEST(RemapDialog, CropAndTheFirstColoursAreOneClickAway)
{
    RemapFixture f(SixColourSource(), Start::AsOpened);
    f.choose("Crop");
    EXPECT_EQ(f.dialog->adjustedSource(), SixColourSource().convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(Hint(f.dialog->findChild<QLabel*>("Source")), UniqueColors(6));
    f.click(f.firstColors(), {5, 5});
    EXPECT_FALSE(f.dialog->isChoosingColors());

    // MIC's four registers hold the first four source colours: each maps
    // onto its own slot.
    EXPECT_EQ(f.dialog->result().Preview.width, 320);
    EXPECT_EQ(f.dialog->result().Preview.height, 192);
    EXPECT_EQ(Hint(f.dialog->findChild<QLabel*>("Preview")), UniqueColors(4));

    // Grid cell (c, r) shows ColorList[16r + c]; beyond the six source
    // colours the entries repeat the top left pixel's colour.
    const QImage& grid = f.grid()->image();
    EXPECT_EQ(grid.size(), QSize(273, 273));
    for (int index : {0, 1, 5, 6, 100, 255}) {
        const QPoint centre = CellCentre(index % 16, index / 16);
        EXPECT_EQ(grid.pixelColor(centre), ToQColor(SourceColor(index < 6 ? index : 0))) << index;
        EXPECT_EQ(grid.pixelColor(centre - QPoint(6, 6)), QColor(Qt::black)) << index; // the square's border
        EXPECT_EQ(grid.pixelColor(centre - QPoint(7, 7)), f.face()) << index;          // between frame and square
    }
    EXPECT_EQ(f.framedGridCell(), QPoint(0, 0));

    EXPECT_FALSE(f.strip(0)->isHidden());
    EXPECT_TRUE(f.strip(1)->isHidden());
    EXPECT_EQ(f.strip(0)->image().size(), QSize(273, 18));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.stripCell(0, i), ToQColor(SourceColor(i))) << i;
    EXPECT_EQ(f.stripCell(0, 4), f.face());
    EXPECT_EQ(f.framedStripCell(0), 0);
    EXPECT_EQ(f.framedStripCell(1), -1);
}

TEST(RemapDialog, TheNextShowingKeepsTypeDitherFitAndAdjustments)
{
    RemapFixture f(AtariQuarters({64, 48}), Start::AsOpened);
    f.choose("RAW (16 colors)");
    f.click(f.strip(1), CellCentre(2));
    f.click(f.grid(), CellCentre(5, 1));
    f.choose("Stucki");
    f.choose("Fill");
    f.edit("Contrast")->setValue(40);
    ASSERT_TRUE(f.dialog->refreshTimer().isActive());
    f.dialog->reject();

    f.dialog->begin(AtariQuarters({64, 48}), BuiltIn());
    EXPECT_TRUE(f.item("RAW (16 colors)")->isChecked());
    EXPECT_TRUE(f.item("Stucki")->isChecked());
    EXPECT_TRUE(f.item("Fill")->isChecked());
    EXPECT_EQ(f.edit("Contrast")->value(), 40);
    EXPECT_FALSE(f.dialog->refreshTimer().isActive());
    // The hand-made colour and the selections are not kept: the registers
    // are chosen again, as by a user who set the same choices at once.
    EXPECT_EQ(f.framedGridCell(), QPoint(0, 0));
    EXPECT_EQ(f.framedStripCell(0), 1);
    EXPECT_EQ(f.framedStripCell(1), -1);
    EXPECT_TRUE(f.dialog->isChoosingColors());
    f.dialog->finishColorSearch();

    RemapFixture same(AtariQuarters({64, 48}), Start::AsOpened);
    same.choose("RAW (16 colors)");
    same.choose("Stucki");
    same.choose("Fill");
    same.edit("Contrast")->setValue(40);
    same.dialog->refreshTimer().setInterval(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !same.dialog->refreshTimer().isActive(); }));
    same.dialog->finishColorSearch();
    EXPECT_EQ(f.dialog->result().Slots, same.dialog->result().Slots);
    EXPECT_EQ(f.dialog->result().Preview.pixels, same.dialog->result().Preview.pixels);
}

TEST(RemapDialog, OkHandsOverThePictureOfTheSearchUnderWay)
{
    RemapFixture waited(AtariQuarters({64, 48}), Start::AsOpened);

    TestApplication();
    RemapDialog quick;
    quick.begin(AtariQuarters({64, 48}), BuiltIn());
    quick.show();
    ASSERT_TRUE(quick.isChoosingColors());
    QTest::mouseClick(quick.findChild<QPushButton*>("OK"), Qt::LeftButton);
    EXPECT_EQ(quick.QDialog::result(), QDialog::Accepted);
    EXPECT_FALSE(quick.isChoosingColors());
    EXPECT_EQ(quick.result().Slots, waited.dialog->result().Slots);
    EXPECT_EQ(quick.result().Preview.pixels, waited.dialog->result().Preview.pixels);
}

TEST(RemapDialog, AColourGivenByHandEndsTheAutomaticChoice)
{
    RemapFixture f(AtariQuarters({64, 48}), Start::AsOpened);
    f.click(f.strip(0), CellCentre(1));
    f.click(f.grid(), CellCentre(0));
    EXPECT_FALSE(f.dialog->isChoosingColors());
    const QColor given = f.stripCell(0, 1);
    f.choose("Floyd Steinberg");
    f.choose("Fill");
    EXPECT_FALSE(f.dialog->isChoosingColors());
    EXPECT_EQ(f.stripCell(0, 1), given);

    // Best Colors takes it up again, also for the next choices.
    f.chooseBestColors();
    f.choose("G10 (9 colors)");
    EXPECT_TRUE(f.dialog->isChoosingColors());
    f.dialog->finishColorSearch();
}

struct TypeCase {
    const char* item;
    bool firstStripShown;
    bool secondStripShown;
    int drawnCells;
    bool firstCellBlack;
    int selectedCell;
    int previewHeight;
};

TEST(RemapDialog, FileTypeShapesTheStripsAndTheConversion)
{
    const TypeCase cases[] = {
        {"MIC (4 colors)", true, false, 4, false, 3, 192},   {"INP (9 colors)", true, false, 4, true, 1, 200},
        {"G10 (9 colors)", true, false, 9, false, 3, 192},   {"RAW (16 colors)", true, true, 4, true, 1, 192},
        {"HIP (30 colors)", false, false, 4, true, 1, 200},  {"CIN (64 colors)", true, false, 4, true, 1, 192},
        {"RIP (144 colors)", true, false, 9, true, 1, 238},  {"PZM (256 colors)", false, false, 4, true, 1, 192},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.item);
        RemapFixture f;
        // From another type and another selected cell, so that MIC and G10
        // show what they keep.
        const bool fromRip = QString(c.item) != "RIP (144 colors)";
        f.choose(fromRip ? "RIP (144 colors)" : "CIN (64 colors)");
        f.click(f.strip(0), CellCentre(3));
        f.choose(c.item);
        EXPECT_EQ(!f.strip(0)->isHidden(), c.firstStripShown);
        EXPECT_EQ(!f.strip(1)->isHidden(), c.secondStripShown);
        EXPECT_EQ(f.stripCell(0, 0), c.firstCellBlack ? QColor(Qt::black) : ToQColor(SourceColor(0)));
        EXPECT_EQ(f.stripCell(0, c.drawnCells - 1), ToQColor(SourceColor(c.drawnCells > 6 ? 0 : c.drawnCells - 1)));
        EXPECT_EQ(f.stripCell(0, c.drawnCells), f.face());
        EXPECT_EQ(f.framedStripCell(0), c.selectedCell);
        EXPECT_EQ(f.framedStripCell(1), -1);
        if (c.secondStripShown) {
            EXPECT_EQ(f.stripCell(1, 0), QColor(Qt::black));
        }
        EXPECT_EQ(f.dialog->result().Preview.height, c.previewHeight);
    }
}

TEST(RemapDialog, ClicksAssignGridColoursToTheSelectedRegister)
{
    RemapFixture f;
    f.click(f.strip(0), CellCentre(2));
    EXPECT_EQ(f.framedStripCell(0), 2);
    EXPECT_EQ(f.framedGridCell(), QPoint(2, 0)); // the grid shows the colour the cell holds
    EXPECT_EQ(Hint(f.strip(0)), Description(SourceColor(2), "C8"));

    // Grid entry 4 has an odd luminance; the MIC register takes it even.
    f.click(f.grid(), CellCentre(4));
    EXPECT_EQ(f.framedGridCell(), QPoint(4, 0));
    EXPECT_EQ(f.stripCell(0, 2), ToQColor(SourceColor(4)));
    EXPECT_EQ(Hint(f.grid()), Description(SourceColor(4), "46"));
    EXPECT_EQ(f.dialog->result().Slots[2], BuiltIn()[0x46]);

    // A cell beyond the source's colours holds the top left pixel's colour.
    f.click(f.grid(), CellCentre(3, 4));
    EXPECT_EQ(f.stripCell(0, 2), ToQColor(SourceColor(0)));
    EXPECT_EQ(f.dialog->result().Slots[2], BuiltIn()[0x94]);

    // Cells beyond those drawn can be chosen; the strip's last column and
    // the grid's last line belong to no cell.
    f.click(f.strip(0), CellCentre(12));
    EXPECT_EQ(f.framedStripCell(0), 12);
    f.click(f.strip(0), {272, 8});
    f.click(f.grid(), {8, 272});
    EXPECT_EQ(f.framedStripCell(0), 12);
    EXPECT_EQ(f.framedGridCell(), QPoint(12, 0));

    // In RAW the second strip can become the active one; its cell 0 stays fixed.
    f.choose("RAW (16 colors)");
    f.click(f.strip(1), CellCentre(0));
    EXPECT_EQ(f.framedStripCell(1), -1);
    f.click(f.strip(1), CellCentre(3));
    EXPECT_EQ(f.framedStripCell(0), -1);
    EXPECT_EQ(f.framedStripCell(1), 3);
    f.click(f.grid(), CellCentre(1));
    EXPECT_EQ(f.stripCell(1, 3), ToQColor(SourceColor(1)));
    EXPECT_EQ(f.stripCell(0, 3), ToQColor(SourceColor(3)));
    EXPECT_EQ(f.dialog->result().Slots[16 * 3 + 1], Blend(0x46, 0x46, BuiltIn()));
}

TEST(RemapDialog, FixedFirstCellIgnoresClicksWhereTheTypeHasOne)
{
    for (const char* type : {"INP (9 colors)", "CIN (64 colors)", "RIP (144 colors)", "G10 (9 colors)"}) {
        SCOPED_TRACE(type);
        const bool fixed = QString(type) != "G10 (9 colors)";
        RemapFixture f;
        f.choose(type);
        f.click(f.strip(0), CellCentre(3));
        f.click(f.strip(0), CellCentre(0));
        EXPECT_EQ(f.framedStripCell(0), fixed ? 3 : 0);
        EXPECT_EQ(f.framedGridCell(), QPoint(fixed ? 3 : 0, 0));
    }
}

TEST(RemapDialog, DitherChoiceResetsLikeATypeChange)
{
    RemapFixture f;
    // MIC keeps cell 0 as assigned through a dither change.
    f.click(f.strip(0), CellCentre(0));
    f.click(f.grid(), CellCentre(4));
    f.choose("Floyd Steinberg");
    EXPECT_EQ(f.framedStripCell(0), 0);
    EXPECT_EQ(f.stripCell(0, 0), ToQColor(SourceColor(4)));

    f.choose("INP (9 colors)");
    f.click(f.strip(0), CellCentre(3));
    f.choose("Atkinson");
    EXPECT_EQ(f.framedStripCell(0), 1);
    EXPECT_EQ(f.dialog->result().Preview.height, 200);

    // The fixed cell went back to ColorList entry 0.
    f.choose("MIC (4 colors)");
    EXPECT_EQ(f.stripCell(0, 0), ToQColor(SourceColor(0)));
}

TEST(RemapDialog, AdjustmentsConvertOnlyWhenTheRefreshTimerFires)
{
    RemapFixture f;
    QTimer& timer = f.dialog->refreshTimer();
    EXPECT_EQ(timer.interval(), 1000);
    EXPECT_TRUE(timer.isSingleShot());

    // OK before the timer fires still hands over the conversion of the
    // settings as they are, not the preview made before the change.
    const std::vector<Color> before = f.dialog->result().Preview.pixels;
    f.edit("Brightness")->setValue(255);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(f.dialog->findChild<QSlider*>("BrightnessTrack")->value(), 511);
    EXPECT_NE(f.dialog->adjustedSource(), SixColourSource().convertToFormat(QImage::Format_RGB888));
    QTest::mouseClick(f.dialog->findChild<QPushButton*>("OK"), Qt::LeftButton);
    EXPECT_EQ(f.dialog->QDialog::result(), QDialog::Accepted);
    EXPECT_FALSE(timer.isActive());
    EXPECT_NE(f.dialog->result().Preview.pixels, before);

    // When the timer fires, the file-type handling runs on the adjusted source.
    f.dialog->begin(SixColourSource(), BuiltIn());
    f.dialog->show();
    f.startFromFirstColorsCropped();
    f.choose("INP (9 colors)");
    f.click(f.strip(0), CellCentre(3));
    const std::vector<Color> unadjusted = f.dialog->result().Preview.pixels;
    f.edit("Brightness")->setValue(128);
    ASSERT_TRUE(timer.isActive());
    timer.setInterval(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }));
    EXPECT_NE(f.dialog->result().Preview.pixels, unadjusted);
    EXPECT_EQ(f.framedStripCell(0), 1);

    // Reset puts the edit back to 0 and the track bar to its neutral position.
    QTest::mouseClick(f.dialog->findChild<QPushButton*>("BrightnessReset"), Qt::LeftButton);
    EXPECT_EQ(f.dialog->findChild<QSlider*>("BrightnessTrack")->value(), 256);
    EXPECT_EQ(f.dialog->adjustedSource(), SixColourSource().convertToFormat(QImage::Format_RGB888));
    f.dialog->reject();
    EXPECT_FALSE(timer.isActive());
}

TEST(RemapDialog, HintsDescribeTheColourUnderThePointer)
{
    RemapFixture f;
    EXPECT_EQ(Hint(f.strip(0)), "COLBAK, COLOR0, COLOR1, COLOR2");
    EXPECT_EQ(Hint(f.strip(1)), "COLBAK, COLOR0, COLOR1, COLOR2");

    f.hover(f.grid(), CellCentre(4));
    EXPECT_EQ(Hint(f.grid()), Description(SourceColor(4), "46"));
    f.hover(f.grid(), CellCentre(5));
    EXPECT_EQ(Hint(f.grid()), Description(SourceColor(5), "0A"));
    f.hover(f.grid(), CellCentre(1, 2)); // beyond the source's colours
    EXPECT_EQ(Hint(f.grid()), Description(SourceColor(0), "94"));
    f.hover(f.strip(0), CellCentre(1));
    EXPECT_EQ(Hint(f.strip(0)), Description(SourceColor(1), "46"));

    // A strip's hint follows the colour now assigned to the cell.
    f.click(f.strip(0), CellCentre(1));
    f.click(f.grid(), CellCentre(2));
    f.hover(f.strip(0), CellCentre(3));
    f.hover(f.strip(0), CellCentre(1));
    EXPECT_EQ(Hint(f.strip(0)), Description(SourceColor(2), "C8"));
}

TEST(RemapDialog, BestColorsFillsTheStripsWithAtariColours)
{
    RemapFixture f(AtariQuarters({320, 192}));
    f.choose("Floyd Steinberg");
    f.click(f.strip(0), CellCentre(2));
    f.chooseBestColors();
    EXPECT_TRUE(f.bestColors()->isEnabled());

    // The registers are the four colours, each cell showing its Atari colour.
    const std::set<int> registers = f.registerValues();
    std::set<int> shown;
    for (int i = 0; i < 4; ++i)
        shown.insert(AverageColorAtari(MakeColor(f.stripCell(0, i).red(), f.stripCell(0, i).green(),
                                                 f.stripCell(0, i).blue()),
                                       BuiltIn()));
    EXPECT_EQ(registers, std::set<int>(QuarterValues.begin(), QuarterValues.end()));
    EXPECT_EQ(shown, registers);
    EXPECT_EQ(Hint(f.dialog->findChild<QLabel*>("Preview")), UniqueColors(4));
    const int value = AverageColorAtari(f.dialog->result().Slots[1], BuiltIn());
    f.hover(f.strip(0), CellCentre(3));
    f.hover(f.strip(0), CellCentre(1));
    EXPECT_EQ(Hint(f.strip(0)),
              Description(BuiltIn()[value], QString("%1").arg(value, 2, 16, QChar('0')).toUpper().toLatin1().data()));

    // A cell can be given a colour of the source afterwards.
    f.click(f.strip(0), CellCentre(1));
    f.click(f.grid(), CellCentre(0));
    EXPECT_EQ(f.stripCell(0, 1), f.grid()->image().pixelColor(CellCentre(0)));

    // HIP and PZM have no registers to choose.
    f.choose("HIP (30 colors)");
    EXPECT_FALSE(f.bestColors()->isEnabled());
    f.choose("RAW (16 colors)");
    EXPECT_TRUE(f.bestColors()->isEnabled());
    f.chooseBestColors();
    EXPECT_EQ(f.stripCell(0, 0), QColor(Qt::black));
    EXPECT_EQ(f.stripCell(1, 0), QColor(Qt::black));
}

TEST(RemapDialog, FitScalesTheSourceToTheTypesPicture)
{
    RemapFixture f(AtariQuarters({640, 476}));
    EXPECT_EQ(f.dialog->adjustedSource().size(), QSize(320, 238));
    // Cropped, the left picture is the source's top left quarter alone.
    EXPECT_EQ(f.dialog->adjustedSource().pixelColor(319, 237), ToQColor(BuiltIn()[0x96]));

    f.choose("Fit");
    EXPECT_EQ(f.dialog->adjustedSource().size(), QSize(320, 192));
    // 640 x 476 fits as 258 x 192, centred on a black margin, which the
    // result shows in its darkest colour.
    EXPECT_EQ(f.dialog->adjustedSource().pixelColor(40, 20), ToQColor(BuiltIn()[0x96]));
    EXPECT_EQ(f.dialog->adjustedSource().pixelColor(280, 170), ToQColor(BuiltIn()[0xC8]));
    EXPECT_EQ(f.dialog->adjustedSource().pixelColor(10, 100), QColor(Qt::black));
    const ColorPicture& preview = f.dialog->result().Preview;
    const auto fromBlack = [](Color c) { return RedOf(c) * RedOf(c) + GreenOf(c) * GreenOf(c) + BlueOf(c) * BlueOf(c); };
    for (const Color c : preview.pixels)
        ASSERT_LE(fromBlack(preview.at(10, 100)), fromBlack(c));

    // Each type fits the source to its own lines.
    f.choose("RIP (144 colors)");
    EXPECT_EQ(f.dialog->adjustedSource().size(), QSize(320, 238));
    f.choose("Fill");
    EXPECT_EQ(f.dialog->adjustedSource().size(), QSize(320, 238));
    EXPECT_EQ(f.dialog->adjustedSource().pixelColor(0, 0), ToQColor(BuiltIn()[0x96]));
    EXPECT_EQ(f.dialog->result().Preview.height, 238);
}

struct SourceCase {
    const char* name;
    QImage image;
    int colorCount;
};

QImage Filled(QSize size, QImage::Format format, const std::function<QColor(int, int)>& colour)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, colour(x, y));
    return image;
}

TEST(RemapDialog, SurvivesAnySource)
{
    QImage indexed(40, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
    indexed.fill(1);
    const SourceCase cases[] = {
        {"nothing", QImage(), 1},
        {"one pixel", Filled({1, 1}, QImage::Format_RGB32, [](int, int) { return QColor(9, 9, 9); }), 1},
        {"much larger, many colours",
         Filled({1500, 1000}, QImage::Format_RGB32, [](int x, int y) { return QColor(x % 256, y % 256, 77); }), 256},
        {"with alpha",
         Filled({7, 300}, QImage::Format_ARGB32, [](int x, int) { return QColor(255, 0, 0, 40 * x); }), 1},
        {"indexed", indexed, 1},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RemapFixture opened(c.image, Start::AsOpened);
        EXPECT_EQ(opened.dialog->result().Preview.height, 192);
        RemapFixture f(c.image);
        EXPECT_EQ(Hint(f.dialog->findChild<QLabel*>("Source")), UniqueColors(c.colorCount));
        EXPECT_EQ(f.dialog->adjustedSource().size(), c.image.size().boundedTo({320, 238}));
        const std::pair<const char*, RemapTarget> types[] = {{"G10 (9 colors)", RemapTarget::G10},
                                                             {"HIP (30 colors)", RemapTarget::Hip},
                                                             {"RIP (144 colors)", RemapTarget::Rip},
                                                             {"PZM (256 colors)", RemapTarget::Pzm}};
        for (const auto& [item, type] : types) {
            f.choose(item);
            f.click(f.grid(), CellCentre(15, 15));
            EXPECT_EQ(f.dialog->result().Preview.width, 320);
            EXPECT_EQ(f.dialog->result().Preview.height, RemapOutputHeight(type));
        }
        f.choose("Jarvis, Judice, Ninke");
        f.edit("Saturation")->setValue(-100);
        f.dialog->refreshTimer().setInterval(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.dialog->refreshTimer().isActive(); }));
        EXPECT_EQ(f.dialog->result().Preview.height, RemapOutputHeight(RemapTarget::Pzm));
    }
}

} // namespace
} // namespace qw::test
