#include "support/GuiTest.h"

#include "core/PixelModel.h"
#include "ui/edit/ToolsWindow.h"
#include "ui/palette/PalettesWindow.h"

#include <QAction>
#include <QComboBox>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

using LayerBox = PalettesWindow::LayerBox;

struct PalettesFixture : EditorFixture {
    MainWindow& main = *window;
    PalettesWindow& palettes = *main.palettesWindow();
    AppState& core = main.editor().Core;

    QWidget* grid() const { return palettes.findChild<QWidget*>("Grid"); }
    QWidget* box(LayerBox which) const
    {
        const char* names[] = {"BothLayersColor", "FirstLayerColor", "SecondLayerColor"};
        return palettes.findChild<QWidget*>(names[int(which)]);
    }
    QColor buttonFace() const { return palettes.palette().color(QPalette::Button); }

    // A picture whose registers all differ, so that every colour choice shows.
    DocumentWindow& picture(PictureType type)
    {
        DocumentWindow& document = *newPicture(type);
        for (int i = 0; i < 16; ++i) {
            document.record().Colors1[i] = static_cast<std::uint8_t>(0x12 + 16 * i);
            document.record().Colors2[i] = static_cast<std::uint8_t>(0x36 + 16 * i);
        }
        main.refreshActiveDocument();
        return document;
    }

    void click(QWidget* widget, QPoint at) const
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }

    static QPoint cellCentre(int column, int row) { return {17 * column + 8, 17 * row + 8}; }
};

QColor PixelOf(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

TEST(PalettesWindow, GridSizeAndCellsFollowThePictureKind)
{
    struct Case {
        PictureType Type;
        QSize Grid;
    };
    const Case cases[] = {
        {PictureType::Mic, {68, 17}},   {PictureType::G10, {153, 17}},  {PictureType::Inp, {68, 68}},   {PictureType::Raw, {68, 68}},  {PictureType::Hip, {68, 136}}, {PictureType::Rip, {153, 272}},
        {PictureType::Cin, {68, 272}},  {PictureType::Gr9, {68, 272}},  {PictureType::G11, {68, 272}},  {PictureType::Plm, {272, 272}}, {PictureType::Pzm, {272, 272}},
    };
    PalettesFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(KindOf(c.Type).Name);
        const DocumentWindow& document = f.picture(c.Type);
        EXPECT_EQ(f.grid()->size(), c.Grid);
        EXPECT_EQ(f.palettes.size(), QSize(c.Grid.width() + 8, c.Grid.height() + 86));
        EXPECT_EQ(f.box(LayerBox::Both)->size(), QSize(c.Grid.width() - 1, 68));
        const bool twoLayers = document.record().Interlaced;
        EXPECT_EQ(f.box(LayerBox::First)->isVisibleTo(&f.palettes), twoLayers);
        EXPECT_EQ(f.box(LayerBox::Second)->isVisibleTo(&f.palettes), twoLayers);

        const QImage image = f.grid()->grab().toImage();
        for (int row = 0; row < c.Grid.height() / 17; ++row)
            for (int column = 0; column < c.Grid.width() / 17; ++column) {
                const int cell = row * 16 + column;
                const QColor shown = image.pixelColor(PalettesFixture::cellCentre(column, row));
                const QColor expected = f.core.Grid.CellAllowed[cell] ? ToQColor(f.core.Grid.CellColors[cell])
                                                                      : f.buttonFace();
                ASSERT_EQ(shown, expected) << "cell " << column << ", " << row;
                if (f.core.Grid.CellAllowed[cell]) {
                    ASSERT_EQ(image.pixelColor(17 * column + 1, 17 * row + 1), QColor(Qt::black));
                }
            }
    }
}

TEST(PalettesWindow, HintShowsTheColourUnderThePointer)
{
    PalettesFixture f;
    f.picture(PictureType::Cin);
    const QPoint at = PalettesFixture::cellCentre(2, 5);
    QMouseEvent move(QEvent::MouseMove, at, f.grid()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.grid(), &move);
    const Color color = f.core.Grid.CellColors[5 * 16 + 2];
    EXPECT_EQ(f.grid()->toolTip(),
              QString("RGB (%1, %2, %3)").arg(RedOf(color)).arg(GreenOf(color)).arg(BlueOf(color)));
}

TEST(PalettesWindow, ClickOnAnAllowedCellChoosesItsColours)
{
    PalettesFixture f;
    DocumentWindow& document = f.picture(PictureType::Cin);
    f.click(f.grid(), PalettesFixture::cellCentre(2, 5));
    const DocumentRecord& doc = document.record();
    EXPECT_EQ(doc.SelColumn, 2);
    EXPECT_EQ(doc.SelRow, 5);
    EXPECT_EQ(doc.Color1, doc.Colors1[2]);
    EXPECT_EQ(doc.Color2, doc.Colors2[5]);

    // The frame lies one pixel up and left of the cell and inverts what is under it.
    const QWidget* frame = f.palettes.findChild<QWidget*>("SelectionFrame");
    EXPECT_EQ(frame->geometry(), QRect(f.grid()->pos() + QPoint(17 * 2 - 1, 17 * 5 - 1), QSize(18, 18)));
    const QPoint onEdge = f.grid()->pos() + QPoint(17 * 2 - 1, 17 * 5 + 8);
    const QColor under = f.grid()->grab().toImage().pixelColor(onEdge - f.grid()->pos());
    const QColor inverted(255 - under.red(), 255 - under.green(), 255 - under.blue());
    EXPECT_EQ(PixelOf(&f.palettes, onEdge), inverted);
}

TEST(PalettesWindow, ClickOnADisallowedCellChangesNothing)
{
    PalettesFixture f;
    DocumentWindow& document = f.picture(PictureType::Mic);
    f.palettes.chooseCell(3, 0);
    const DocumentRecord before = document.record();
    f.click(f.grid(), PalettesFixture::cellCentre(5, 0)); // mic has four cells
    f.palettes.chooseCell(0, 1);
    f.palettes.chooseCell(-1, 0);
    f.palettes.chooseCell(16, 0);
    const DocumentRecord& after = document.record();
    EXPECT_EQ(after.SelColumn, 3);
    EXPECT_EQ(after.SelRow, 0);
    EXPECT_EQ(after.Color1, before.Color1);
    EXPECT_EQ(after.Color2, before.Color2);
}

TEST(PalettesWindow, HipCellsChooseTheirColourPair)
{
    PalettesFixture f;
    DocumentWindow& document = f.picture(PictureType::Hip);
    f.palettes.chooseCell(2, 3); // pair $48: first-layer register 4, second-layer 8
    const DocumentRecord& doc = document.record();
    ASSERT_EQ(HIPPixel(2 * 16 + 3), 0x48);
    EXPECT_EQ(doc.Color1, doc.Colors1[4]);
    EXPECT_EQ(doc.Color2, doc.Colors2[8]);
}

TEST(PalettesWindow, LayerBoxesChooseTheLayerAndCarryTheCheckMark)
{
    struct Case {
        LayerBox Box;
        std::uint8_t Layer;
        QPoint Check; // the check box's corner in the box
    };
    const Case cases[] = {
        {LayerBox::First, 0, {4, 4}},
        {LayerBox::Second, 1, {21, 21}},
        {LayerBox::Both, 2, {4, 53}},
    };
    PalettesFixture f;
    DocumentWindow& document = f.picture(PictureType::Cin);
    f.palettes.chooseCell(1, 2);
    const DocumentRecord& doc = document.record();
    const Color fills[] = {Interlace(KindOf(doc.Type).Blend, f.core.ThePalette.AtariPalette, doc.Color1, doc.Color2), f.core.ThePalette.AtariPalette[doc.Color1],
                           f.core.ThePalette.AtariPalette[doc.Color2]};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Box));
        f.click(f.box(c.Box), QPoint(10, 10));
        EXPECT_EQ(doc.Layer, c.Layer);
        EXPECT_EQ(f.main.layerBox()->currentIndex(), int(c.Box));
        for (const Case& other : cases) {
            const QImage image = f.box(other.Box)->grab().toImage();
            const QPoint inside = other.Check + QPoint(1, 1);
            EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
            EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
            if (other.Box == c.Box) {
                EXPECT_EQ(image.pixelColor(inside), QColor(Qt::white));
                EXPECT_EQ(image.pixelColor(other.Check + QPoint(0, 5)), QColor(Qt::black));
            } else {
                EXPECT_EQ(image.pixelColor(inside), ToQColor(fills[int(other.Box)]));
            }
        }
    }
}

TEST(PalettesWindow, TheLayerDropDownActsAsAClickOnItsBox)
{
    PalettesFixture f;
    DocumentWindow& document = f.picture(PictureType::Inp);
    f.main.layerBox()->setCurrentIndex(2);
    EXPECT_EQ(document.record().Layer, 1);
    const QImage second = f.box(LayerBox::Second)->grab().toImage();
    EXPECT_EQ(second.pixelColor(22, 22), QColor(Qt::white));

    f.main.layerBox()->setCurrentIndex(0);
    EXPECT_EQ(document.record().Layer, 2);
}

TEST(PalettesWindow, PointingAtTheLayerDropDownHandsTheKeyboardBack)
{
    PalettesFixture f;
    DocumentWindow& document = f.picture(PictureType::Cin);
    f.main.toolsWindow()->selectTool(SelectionTool);
    document.selection() = Selection{QRect(0, 0, 8, 8), true, std::nullopt};
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.main.layerBox(), &enter);
    EXPECT_FALSE(document.selection().Shown); // the tool was chosen again, which ends a selection
    EXPECT_TRUE(f.main.layerBox()->isEnabled());
}

TEST(PalettesWindow, AOneLayerPictureShowsOnlyTheBothBoxWithoutCheck)
{
    PalettesFixture f;
    DocumentWindow& document = f.picture(PictureType::Mic);
    EXPECT_FALSE(f.main.layerBox()->isEnabled());
    f.click(f.box(LayerBox::Both), QPoint(10, 10));
    EXPECT_EQ(document.record().Layer, 2);
    const QImage both = f.box(LayerBox::Both)->grab().toImage();
    const Color fill = document.canvas().blend(document.record().Color1, document.record().Color2);
    EXPECT_EQ(both.pixelColor(5, 54), ToQColor(fill));
    EXPECT_EQ(both.pixelColor(4, 58), ToQColor(fill));

    // Pointing at the disabled drop-down does not bring it to life.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.main.layerBox(), &enter);
    EXPECT_FALSE(f.main.layerBox()->isEnabled());
}

TEST(PalettesWindow, DoubleClickEditsThePaletteWhereThatIsAllowed)
{
    PalettesFixture f;
    int edits = 0;
    QAction* editPalette = f.main.action("EditPalette");
    QObject::disconnect(editPalette, &QAction::triggered, nullptr, nullptr); // count, do not open the dialog
    QObject::connect(editPalette, &QAction::triggered, [&edits] { ++edits; });
    for (const auto& [type, expected] : {std::pair{PictureType::Mic, 1}, std::pair{PictureType::Hip, 1}}) {
        f.picture(type);
        const QPoint at = PalettesFixture::cellCentre(0, 0);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, f.grid()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.grid(), &twice);
        EXPECT_EQ(edits, expected) << KindOf(type).Name;
    }
}

TEST(PalettesWindow, ClosingItUnchecksItsViewCommand)
{
    PalettesFixture f;
    f.picture(PictureType::Mic);
    QAction* view = f.main.action("ViewPalettes");
    ASSERT_TRUE(f.palettes.isVisible());
    f.palettes.close();
    EXPECT_FALSE(view->isChecked());
    view->trigger();
    EXPECT_TRUE(f.palettes.isVisible());
    view->trigger();
    EXPECT_FALSE(f.palettes.isVisible());
}

} // namespace
} // namespace qw::test
