#include "support/GuiTest.h"

#include "ui/document/DocumentWindow.h"
#include "ui/view/PictureView.h"
#include "ui/view/PreviewWindow.h"
#include "ui/view/ZoomGeometry.h"
#include "ui/view/ZoomedPicture.h"
#include "core/DocumentRecord.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace qw::test {
namespace {

struct ViewFixture : EditorFixture {
    DocumentWindow& open(PictureType type)
    {
        SetNewImageType(window->editor().NewImage, type);
        window->OpenDocument("image0");
        return *window->activeDocumentWindow();
    }

    void chooseZoom(int index)
    {
        window->zoomBox()->setCurrentIndex(index);
        Q_EMIT window->zoomBox()->activated(index);
    }
};

void SendWheel(QWidget* target, int turn)
{
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

TEST(View, ZoomRequestsFromKeysWheelAndDropDownAgree)
{
    ViewFixture editor;
    DocumentWindow& document = editor.open(PictureType::Mic);
    QWidget* view = document.view();
    const DocumentRecord& doc = document.record();

    struct Step {
        const char* What;
        std::function<void()> Do;
        int Zoom;
        int PrevZoom;
        const char* Shown;
    };
    const Step steps[] = {
        {"- at 1", [&] { SendKey(view, "-"); }, 1, 1, "100%"},
        {"wheel back at 1", [&] { SendWheel(document.view()->viewport(), -120); }, 1, 1, "100%"},
        {"+", [&] { SendKey(view, "+"); }, 2, 1, "200%"},
        {"wheel forward", [&] { SendWheel(document.view()->viewport(), 120); }, 4, 2, "400%"},
        {"drop-down 3200%", [&] { editor.chooseZoom(5); }, 32, 4, "3200%"},
        {"+ at 32", [&] { SendKey(view, "+"); }, 32, 32, "3200%"},
        {"sideways wheel", [&] { SendWheel(document.view()->viewport(), 0); }, 32, 32, "3200%"},
        {"-", [&] { SendKey(view, "-"); }, 16, 32, "1600%"},
        {"drop-down 800%", [&] { editor.chooseZoom(3); }, 8, 16, "800%"},
        {"q", [&] { SendKey(view, "q"); }, 8, 16, "800%"},
    };
    for (const Step& step : steps) {
        step.Do();
        EXPECT_EQ(doc.Zoom, step.Zoom) << step.What;
        EXPECT_EQ(doc.PrevZoom, step.PrevZoom) << step.What;
        EXPECT_EQ(editor.window->zoomBox()->currentText(), step.Shown) << step.What;
    }
}

TEST(View, DropDownWithoutDocumentAndOpeningANewOneLeaveZoomsAlone)
{
    ViewFixture editor;
    editor.chooseZoom(4); // nothing to zoom: no effect, no crash
    DocumentWindow& first = editor.open(PictureType::Mic);
    editor.chooseZoom(2);
    ASSERT_EQ(first.record().Zoom, 4);
    // A new document resets the list to 100 % without zooming the first one.
    DocumentWindow& second = editor.open(PictureType::Gr9);
    EXPECT_EQ(second.record().Zoom, 1);
    EXPECT_EQ(first.record().Zoom, 4);
}

TEST(View, ZoomKeepsTheLeftColumnAndTopRow)
{
    ViewFixture editor;
    DocumentWindow& document = editor.open(PictureType::Mic);
    PictureView& view = *document.view();
    SendKey(&view, "+");
    ASSERT_EQ(view.scrollPosition(), QPoint(0, 0)); // zooming at the top-left stays there
    editor.chooseZoom(3);
    view.setScrollPosition({10 * 16 + 5, 7 * 8});
    SendKey(&view, "+");
    EXPECT_EQ(view.scrollPosition(), QPoint(10 * 32, 7 * 16));
    EXPECT_EQ(-view.imageRect().left() / (2 * 16), 10);
    EXPECT_EQ(-view.imageRect().top() / 16, 7);
}

TEST(View, GridShowsFromZoom8WithLinesOnAtariPixelBorders)
{
    struct Case {
        PictureType Type;
        QSize Step;
    };
    for (const Case c : {Case{PictureType::Mic, {16, 8}}, Case{PictureType::Gr9, {32, 8}}, Case{PictureType::Plm, {32, 16}}}) {
        ViewFixture editor;
        DocumentWindow& document = editor.open(c.Type);
        PictureView& view = *document.view();
        editor.window->action("ViewGrid")->trigger();
        ASSERT_TRUE(editor.window->action("ViewGrid")->isChecked());
        editor.chooseZoom(2);
        EXPECT_FALSE(view.gridShown()) << "zoom 4";
        editor.chooseZoom(3);
        ASSERT_TRUE(view.gridShown());
        EXPECT_EQ(GridStep(document.record(), 8), c.Step);

        const QImage shown = view.viewport()->grab().toImage();
        const QRgb picture = document.bitmap().row(0)[0] & 0xFFFFFF;
        const QRgb line = GridDotOver(picture | 0xFF000000) & 0xFFFFFF;
        auto at = [&](int x, int y) { return shown.pixel(x, y) & 0xFFFFFF; };
        // Away from the top-left pixel, where the pixel cursor stands.
        const int x = 2 * c.Step.width();
        const int y = 2 * c.Step.height();
        EXPECT_EQ(at(x, y + 2), line) << KindOf(c.Type).Name << " vertical line, a dot";
        EXPECT_EQ(at(x, y + 3), picture) << KindOf(c.Type).Name << " vertical line, a gap";
        EXPECT_EQ(at(x + 2, y), line) << KindOf(c.Type).Name << " horizontal line, a dot";
        EXPECT_EQ(at(x + 3, y), picture) << KindOf(c.Type).Name << " horizontal line, a gap";
        EXPECT_EQ(at(x + c.Step.width() / 2, y + c.Step.height() / 2 + 1), picture) << KindOf(c.Type).Name;

        editor.window->action("ViewGrid")->trigger();
        EXPECT_FALSE(view.gridShown());
        EXPECT_EQ(view.viewport()->grab().toImage().pixel(x, y + 2) & 0xFFFFFF, picture);
    }
}

TEST(View, PointerShowsItsPositionAndThePixelCursor)
{
    ViewFixture editor;
    DocumentWindow& document = editor.open(PictureType::Gr9);
    PictureView& view = *document.view();
    view.setFocus();
    SendMouse(view.viewport(), QEvent::MouseMove, {12 * 2 + 1, 34}, Qt::NoButton);
    EXPECT_EQ(editor.window->statusText(1), "(x: 12 y:34)");
    EXPECT_FALSE(view.markerVisible()) << "no pixel cursor below zoom 8";

    editor.chooseZoom(3);
    EXPECT_TRUE(view.markerVisible()) << "shown at once at zoom 8";
    SendMouse(view.viewport(), QEvent::MouseMove, {5 * 16 + 3, 3 * 8 + 2}, Qt::NoButton);
    EXPECT_EQ(editor.window->statusText(1), "(x: 5 y:3)");
    EXPECT_TRUE(view.markerVisible());
    EXPECT_EQ(view.markerRect(), QRect(4 * 16, 3 * 8, 33, 9)); // gr9: even columns, two wide

    editor.window->editor().Tools.CurrentTool = SelectionTool;
    editor.chooseZoom(4);
    EXPECT_FALSE(view.markerVisible()) << "the selection tool has no pixel cursor";
    EXPECT_EQ(view.markerRect().size(), QSize(0, 0));
}

TEST(View, PreviewFrameHidesWhenAllIsVisibleAndFollowsTheScrolling)
{
    ViewFixture editor;
    DocumentWindow& document = editor.open(PictureType::Mic);
    PreviewWindow& preview = *editor.window->previewWindow();
    EXPECT_EQ(preview.activeArea().size(), QSize(320, 192));
    EXPECT_EQ(preview.size(), QSize(320, 192));
    EXPECT_EQ(preview.activeAreaMarker(), std::nullopt);

    editor.chooseZoom(2);
    PictureView& view = *document.view();
    view.setScrollPosition({400, 200});
    const QSize client = view.viewport()->size();
    EXPECT_EQ(preview.activeAreaMarker(), QRect(100, 50, client.width() / 4, client.height() / 4));

    editor.chooseZoom(0);
    EXPECT_EQ(preview.activeAreaMarker(), std::nullopt);
}

TEST(View, PreviewClickAndDragScrollTheDocument)
{
    ViewFixture editor;
    DocumentWindow& document = editor.open(PictureType::Mic);
    PreviewWindow& preview = *editor.window->previewWindow();
    PictureView& view = *document.view();
    editor.chooseZoom(2);

    Click(&preview, {100, 50});
    EXPECT_EQ(view.scrollPosition(), QPoint(400, 200));
    EXPECT_EQ(preview.activeAreaMarker()->topLeft(), QPoint(100, 50));

    SendMouse(&preview, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton);
    SendMouse(&preview, QEvent::MouseMove, {30, 40}, Qt::LeftButton);
    EXPECT_EQ(view.scrollPosition(), QPoint(120, 160)) << "dragging scrolls";
    SendMouse(&preview, QEvent::MouseButtonRelease, {30, 40}, Qt::NoButton);
    SendMouse(&preview, QEvent::MouseMove, {60, 70}, Qt::NoButton);
    EXPECT_EQ(view.scrollPosition(), QPoint(120, 160)) << "a move without the button does not";

    Click(&preview, {100000, 100000});
    EXPECT_EQ(view.scrollPosition(), QPoint(120, 160)) << "a release outside is no click";
}

TEST(View, PreviewOfAGr9PictureScrollsToEvenColumns)
{
    ViewFixture editor;
    DocumentWindow& document = editor.open(PictureType::Gr9);
    editor.chooseZoom(2);
    Click(editor.window->previewWindow(), {101, 50});
    EXPECT_EQ(document.view()->scrollPosition(), QPoint(400, 200));
}

TEST(View, PreviewWindowFollowsItsViewCommand)
{
    ViewFixture editor;
    editor.open(PictureType::Mic);
    PreviewWindow& preview = *editor.window->previewWindow();
    QAction& command = *editor.window->action("ViewPreview");
    ASSERT_TRUE(preview.isVisible());
    command.trigger();
    EXPECT_FALSE(preview.isVisible());
    command.trigger();
    EXPECT_TRUE(preview.isVisible());
    preview.close();
    EXPECT_FALSE(command.isChecked());
}

TEST(View, PictureSmallerThanItsWindowIsCentredOnTheHatch)
{
    ViewFixture editor;
    DocumentWindow& document = editor.open(PictureType::Mic);
    PictureView& view = *document.view();
    EXPECT_EQ(view.viewport()->size(), QSize(320, 192)) << "a new window fits its picture";

    document.parentWidget()->resize(document.parentWidget()->size() + QSize(201, 100));
    const QSize client = view.viewport()->size();
    ASSERT_EQ(client, QSize(521, 292));
    EXPECT_EQ(view.imageRect(), QRect((521 - 320) / 2, 50, 320, 192));

    const QImage shown = view.viewport()->grab().toImage();
    const QRgb picture = document.bitmap().row(0)[0] | 0xFF000000u;
    EXPECT_EQ(shown.pixel(0, 0), 0xFF000000u) << "hatch";
    EXPECT_EQ(shown.pixel(1, 0), 0xFFFFFFFFu) << "hatch";
    EXPECT_EQ(shown.pixel(100, 50), picture);
    EXPECT_EQ(shown.pixel(419, 241), picture);
}

TEST(View, RestoringAMaximisedWindowFitsItToThePicture)
{
    ViewFixture editor;
    DocumentWindow& document = editor.open(PictureType::Mic);
    auto* window = qobject_cast<QMdiSubWindow*>(document.parentWidget());
    window->showMaximized();
    ASSERT_GT(document.view()->viewport()->width(), 320);
    editor.chooseZoom(1);
    window->showNormal();
    EXPECT_EQ(document.view()->viewport()->size(), QSize(640, 384));
}

} // namespace
} // namespace qw::test
