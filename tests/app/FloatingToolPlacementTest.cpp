#include "app/FloatingToolPlacement.h"

#include "support/GuiTest.h"

#include "ui/view/PreviewWindow.h"
#include "ui/edit/ToolsWindow.h"
#include "ui/palette/PalettesWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolBar>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

struct Placement {
    QPoint Proposed;
    QPoint Expected;
};

TEST(KeepInArea, WithinFifteenPixelsOfAnEdgeLandsOneFrameInside)
{
    const QRect area(QPoint(100, 100), QPoint(899, 699)); // right and bottom edges at 900 and 700
    const QSize size(50, 200);
    const QSize frame(4, 3);
    const Placement cases[] = {
        {{110, 300}, {104, 300}}, // 10 pixels from the left edge
        {{114, 300}, {104, 300}},
        {{115, 300}, {115, 300}},
        {{300, 105}, {300, 103}},
        {{300, 486}, {300, 503}}, // bottom 686 passes 700 - 15
        {{300, 485}, {300, 485}},
        {{836, 300}, {846, 300}}, // right 886 passes 900 - 15
        {{835, 300}, {835, 300}},
        {{40, 40}, {104, 103}},
        {{880, 650}, {846, 503}},
    };
    for (const Placement& c : cases)
        EXPECT_EQ(KeepInArea(c.Proposed, size, area, frame), c.Expected)
            << c.Proposed.x() << ", " << c.Proposed.y();
}

TEST(SnapToPalettes, LandsFlushAgainstTheNearSide)
{
    const QRect palettes(400, 100, 76, 186); // right edge 476, bottom 286
    const QSize tools(30, 212);
    const QSize frame(4, 3);
    const Placement cases[] = {
        {{380, 120}, {366, 120}},   // right edge in the left quarter: to the left
        {{470, 120}, {480, 120}},   // left edge near the right side: to the right
        {{400, -100}, {400, -115}}, // bottom edge near the top: above
        {{400, 280}, {400, 289}},   // top edge near the bottom: below
        {{380, -100}, {366, -115}}, // near a corner: two sides apply
        {{355, 120}, {355, 120}},   // right edge exactly 15 short: too far
        {{490, 120}, {480, 120}},   // left edge 14 beyond the right side: still near
        {{491, 120}, {491, 120}},   // 15 beyond: too far
        {{100, 100}, {100, 100}},
        {{420, 150}, {420, 150}},   // over the middle: no side is near enough
    };
    for (const Placement& c : cases)
        EXPECT_EQ(SnapToPalettes(c.Proposed, tools, palettes, frame), c.Expected)
            << c.Proposed.x() << ", " << c.Proposed.y();
}

TEST(ClearOf, MovesBesideTheObstacleOrBelowItWhenTheRightSideIsFull)
{
    const QRect area(0, 0, 1000, 800);
    const QRect palettes(0, 0, 280, 300);
    const struct {
        QRect Window;
        QPoint Expected;
    } cases[] = {
        {{300, 0, 40, 200}, {300, 0}},   // apart: stays
        {{200, 0, 40, 200}, {280, 0}},   // over the right columns: beside
        {{0, 250, 330, 200}, {280, 250}}, // over the bottom: beside as well
        {{700, 0, 400, 200}, {700, 0}},  // apart, though partly outside the area
        {{100, 100, 800, 200}, {100, 300}}, // too wide to go beside: below
        {{100, 100, 800, 600}, {280, 100}}, // fits nowhere: beside
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClearOf(c.Window, palettes, area), c.Expected) << c.Window.x() << ", " << c.Window.y();
}

TEST(FirstUncoveredColumn, RightOfEveryToolWindowThatReachesIntoTheArea)
{
    const QRect area(100, 50, 900, 700);
    EXPECT_EQ(FirstUncoveredColumn({}, area), 100);
    EXPECT_EQ(FirstUncoveredColumn({QRect(100, 50, 280, 300), QRect(380, 50, 40, 200)}, area), 420);
    EXPECT_EQ(FirstUncoveredColumn({QRect(100, 50, 280, 300), QRect(0, 800, 600, 100)}, area), 380)
        << "a window outside the area covers nothing of it";
}

struct PlacementFixture : EditorFixture {
    MainWindow& main = *window;
    int frame = main.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);

    PlacementFixture() { newPicture(PictureType::Mic); }
};

TEST(ToolWindowPlacement, StartBelowTheToolBarSideBySideWithoutTheirOwnMinimise)
{
    PlacementFixture f;
    const QToolBar* bar = f.main.findChild<QToolBar*>("ToolBar");
    const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    QWidget* palettes = f.main.palettesWindow();
    QWidget* tools = f.main.toolsWindow();
    EXPECT_FALSE(palettes->frameGeometry().intersects(tools->frameGeometry()));
    EXPECT_EQ(tools->frameGeometry().top(), palettes->frameGeometry().top());
    for (QWidget* window : {palettes, tools, static_cast<QWidget*>(f.main.previewWindow())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_GT(window->frameGeometry().top(), barOnScreen.bottom());
        EXPECT_FALSE(window->frameGeometry().intersects(barOnScreen));
        // Minimised on its own, a tool window took the whole program with
        // it under some window managers.
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }
}

TEST(ToolWindowPlacement, MovedWindowsStayInsideTheArea)
{
    PlacementFixture f;
    const QRect area = f.main.Area();
    for (QWidget* window : {static_cast<QWidget*>(f.main.palettesWindow()), static_cast<QWidget*>(f.main.toolsWindow()),
                            static_cast<QWidget*>(f.main.previewWindow())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->move(area.left() + 10, area.top() + 300);
        EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(area.left() + f.frame, area.top() + 300));
    }
}

TEST(ToolWindowPlacement, ToolsSnapToTheLeftOfAVisiblePalettesWindow)
{
    PlacementFixture f;
    QWidget& palettes = *f.main.palettesWindow();
    QWidget& tools = *f.main.toolsWindow();
    palettes.move(500, 300);
    const QRect target = palettes.frameGeometry();
    const int width = tools.frameGeometry().width();
    tools.move(target.left() - width + 5, target.top() + 20);
    EXPECT_EQ(tools.frameGeometry().right() + 1, target.left() - f.frame);
    EXPECT_EQ(tools.frameGeometry().top(), target.top() + 20);

    palettes.hide();
    tools.move(target.left() - width + 5, target.top() + 20);
    EXPECT_EQ(tools.frameGeometry().left(), target.left() - width + 5);
}

TEST(ToolWindowPlacement, AGrownPalettesWindowPushesTheOthersAsideAndDocumentsOpenBesideThem)
{
    EditorFixture editor;
    MainWindow& main = *editor.window;
    editor.newPicture(PictureType::Mic);
    editor.newPicture(PictureType::Pzm); // 256 colours: the widest grid
    QWidget* palettes = main.palettesWindow();
    const QList<QWidget*> others = {main.toolsWindow(), main.previewWindow()};
    for (QWidget* other : others) {
        ASSERT_TRUE(other->isVisible());
        EXPECT_FALSE(other->frameGeometry().intersects(palettes->frameGeometry())) << other->windowTitle().toStdString();
    }
    const QWidget* document = main.mdiArea()->activeSubWindow();
    const QRect onScreen(document->mapToGlobal(QPoint(0, 0)), document->size());
    for (QWidget* tool : QList<QWidget*>{palettes, main.toolsWindow(), main.previewWindow()})
        EXPECT_FALSE(onScreen.intersects(tool->frameGeometry())) << tool->windowTitle().toStdString();

    // A third document steps down and right rather than hiding the last one.
    editor.newPicture(PictureType::Pzm);
    const QList<QMdiSubWindow*> windows = main.mdiArea()->subWindowList();
    EXPECT_EQ(windows[2]->pos().y(), windows[1]->pos().y() + windows[2]->pos().x() - windows[1]->pos().x());
    EXPECT_GT(windows[2]->pos().y(), windows[1]->pos().y());
}

} // namespace
} // namespace qw::test
