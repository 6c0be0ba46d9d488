#include "support/GuiTest.h"
#include "support/PixelValues.h"

#include "ui/view/PictureView.h"
#include "core/DocumentRecord.h"
#include "core/PixelModel.h"
#include "edit/DrawingPrimitives.h"
#include "edit/FillRegion.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScrollBar>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qw::test {
namespace {

using Values = std::vector<std::uint8_t>;

// Every bitmap pixel's value, both halves of each column.
Values PixelValues(const PictureBitmap& bitmap)
{
    Values all;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            all.push_back(PictureBitmap::ValueOf(bitmap.row(y)[x]));
    return all;
}

// A new MIC picture with a square outline in colour cell 3 around a dab in
// cell 1, drawn in cell 2 from then on.
struct EditingFixture : EditorFixture {
    DocumentWindow& document;

    EditingFixture() : document(*newPicture(PictureType::Mic))
    {
        AppState& core = window->editor().Core;
        Canvas canvas = document.canvas();
        PickCell(core, 3, 0);
        DrawRectangle(canvas, {20, 20}, {30, 30}, 1);
        PickCell(core, 1, 0);
        BrushDab(canvas, {25, 25}, 2);
        PickCell(core, 2, 0);
    }

    QWidget* picture() const { return document.view()->viewport(); }

    // The viewport point over the middle of a picture column and row.
    QPoint over(QPoint at) const
    {
        const int zoom = document.record().Zoom;
        return document.view()->imageRect().topLeft() + QPoint(at.x() * 2 * zoom + zoom, at.y() * zoom + zoom / 2);
    }

    void pointTo(QPoint at) { SendMouse(picture(), QEvent::MouseMove, over(at), Qt::NoButton); }

    // The button goes down at press, the pointer moves through the points
    // with it held and it comes up at the last one.
    void drag(QPoint press, const std::vector<QPoint>& moves)
    {
        pointTo(press);
        SendMouse(picture(), QEvent::MouseButtonPress, over(press), Qt::LeftButton);
        for (const QPoint to : moves)
            SendMouse(picture(), QEvent::MouseMove, over(to), Qt::LeftButton);
        SendMouse(picture(), QEvent::MouseButtonRelease, over(moves.empty() ? press : moves.back()), Qt::NoButton);
    }

    void key(const QString& text) { SendKey(&document, text); }
    void command(const char* name) { window->action(name)->trigger(); }
    bool enabled(const char* name) const { return window->action(name)->isEnabled(); }
    std::uint8_t tool() const { return window->editor().Tools.CurrentTool; }
    Values values() const { return PixelValues(document.bitmap()); }

    // What drawing straight on a copy of a picture leaves.
    Values drawnDirectly(const PictureBitmap& before, const std::function<void(Canvas&)>& draw)
    {
        PictureBitmap copy = before;
        Canvas canvas = window->editor().Core.canvas(document.recordIndex(), copy);
        draw(canvas);
        return PixelValues(copy);
    }
};

struct GestureCase {
    const char* name;
    const char* key;
    int brushSize;
    QPoint press;
    std::vector<QPoint> moves;
    std::function<void(Canvas&)> reference;
};

class MouseGestures : public testing::TestWithParam<GestureCase> {};

TEST_P(MouseGestures, DrawWhatThePrimitivesDrawAndUndoInOneStep)
{
    const GestureCase& c = GetParam();
    EditingFixture editor;
    const PictureBitmap before = editor.document.bitmap();
    editor.window->brushSize()->setValue(c.brushSize);
    editor.key(c.key);
    editor.drag(c.press, c.moves);

    EXPECT_EQ(editor.values(), editor.drawnDirectly(before, c.reference));
    EXPECT_TRUE(editor.document.record().Modified);
    EXPECT_FALSE(editor.window->editor().Tools.ButtonDown);
    editor.command("EditUndo");
    EXPECT_EQ(editor.values(), PixelValues(before));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, MouseGestures,
    testing::Values(
        GestureCase{"brush_click", "p", 2, {10, 10}, {}, [](Canvas& c) { BrushDab(c, {10, 10}, 2); }},
        GestureCase{"brush_stroke", "P", 1, {2, 2}, {{6, 4}, {6, 8}},
                    [](Canvas& c) {
                        DrawLine(c, {2, 2}, {6, 4}, 1);
                        DrawLine(c, {6, 4}, {6, 8}, 1);
                    }},
        GestureCase{"line", "l", 1, {10, 10}, {{20, 15}, {14, 30}},
                    [](Canvas& c) { DrawLine(c, {10, 10}, {14, 30}, 1); }},
        GestureCase{"circle", "c", 1, {60, 60}, {{62, 63}}, [](Canvas& c) { DrawCircle(c, {60, 60}, 4, 1); }},
        GestureCase{"ellipse", "e", 1, {60, 60}, {{80, 80}, {50, 53}},
                    [](Canvas& c) { DrawEllipse(c, {60, 60}, 10, 7, 1); }},
        GestureCase{"rectangle", "r", 3, {5, 5}, {{50, 50}, {9, 2}},
                    [](Canvas& c) { DrawRectangle(c, {5, 5}, {9, 2}, 3); }},
        GestureCase{"fill_inside_the_square", "f", 1, {22, 22}, {}, [](Canvas& c) { FillRegion(c, {22, 22}); }}),
    [](const testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST(PictureEditing, DropperEnterAndSpaceActAtThePointer)
{
    EditingFixture editor;
    const DocumentRecord& doc = editor.document.record();
    editor.key("d");
    editor.drag({20, 24}, {}); // on the square's outline
    EXPECT_EQ(std::pair(doc.SelColumn, doc.SelRow), std::pair(3, 0));

    editor.pointTo({25, 25}); // on the dab
    editor.key("\r");
    EXPECT_EQ(std::pair(doc.SelColumn, doc.SelRow), std::pair(1, 0));

    const PictureBitmap before = editor.document.bitmap();
    editor.key("p");
    editor.pointTo({70, 70});
    editor.key(" ");
    EXPECT_EQ(editor.values(), editor.drawnDirectly(before, [](Canvas& c) { BrushDab(c, {70, 70}, 1); }));
}

TEST(PictureEditing, ArrowKeysMoveThePointerByOneAtariPixel)
{
    EditingFixture editor;
    const std::pair<Qt::Key, QPoint> steps[] = {
        {Qt::Key_Right, {1, 0}}, {Qt::Key_Down, {0, 1}}, {Qt::Key_Left, {-1, 0}}, {Qt::Key_Up, {0, -1}}};
    for (const auto& [key, step] : steps) {
        QCursor::setPos(editor.picture()->mapToGlobal(editor.over({40, 40})));
        Settle();
        ASSERT_EQ(editor.document.mousePos(), QPoint(40, 40));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&editor.document, &release);
        Settle();
        EXPECT_EQ(editor.document.mousePos(), QPoint(40, 40) + step) << key;
    }
}

TEST(PictureEditing, CopyAndPasteCarryThePixelValues)
{
    EditingFixture editor;
    editor.key("s");
    editor.drag({18, 18}, {{34, 34}});
    EXPECT_EQ(editor.document.selection().Area, QRect(36, 18, 32, 16));
    ASSERT_TRUE(editor.enabled("EditCopy"));
    editor.command("EditCopy");
    ASSERT_TRUE(editor.enabled("EditPaste"));

    editor.pointTo({60, 100});
    editor.command("EditPaste");
    EXPECT_EQ(editor.tool(), FloatingPasteTool);
    editor.pointTo({61, 101});
    // Before it is placed the pasted picture floats over the document.
    const QImage shown = editor.picture()->grab().toImage();
    EXPECT_EQ(shown.pixel(editor.over({63, 107})), shown.pixel(editor.over({20, 24}))); // the square's side
    EXPECT_EQ(ValueAt(editor.document.bitmap(), 63, 107), 0);
    Click(editor.picture(), editor.over({61, 101}));

    const PictureBitmap& bitmap = editor.document.bitmap();
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            ASSERT_EQ(ValueAt(bitmap, 61 + column, 101 + row), ValueAt(bitmap, 18 + column, 18 + row))
                << column << "," << row;
    EXPECT_EQ(editor.tool(), SelectionTool);
}

// Framing an area changes no pixel: the document is not marked changed,
// Undo has nothing to undo, and it closes without a question.
TEST(PictureEditing, ASelectionIsNoChange)
{
    EditingFixture editor;
    ASSERT_FALSE(editor.document.record().Modified);
    editor.key("s");
    editor.drag({18, 18}, {{34, 34}});
    ASSERT_FALSE(editor.document.selection().Area.isEmpty());
    EXPECT_FALSE(editor.document.record().Modified);
    EXPECT_FALSE(ShownTitle(editor.document.parentWidget()).endsWith('*'));
    EXPECT_FALSE(editor.enabled("EditUndo"));

    editor.command("FileClose");
    Settle();
    EXPECT_EQ(editor.prompts->SaveChangesQuestions, 0);
    EXPECT_TRUE(editor.window->documentWindows().isEmpty());
}

TEST(PictureEditing, PasteIsOfferedWheneverTheClipboardHoldsAPicture)
{
    EditingFixture editor;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText("no picture");
    EXPECT_FALSE(editor.enabled("EditPaste"));
    QImage fromAnotherProgram(8, 8, QImage::Format_RGB32);
    fromAnotherProgram.fill(Qt::red);
    clipboard.setImage(fromAnotherProgram);
    EXPECT_TRUE(editor.enabled("EditPaste")) << "a picture copied in another program";

    editor.window->findChild<QMdiArea*>()->closeAllSubWindows();
    Settle();
    EXPECT_FALSE(editor.enabled("EditPaste")) << "no document to paste into";
    EditorFixture another;
    another.newPicture(PictureType::Mic);
    EXPECT_TRUE(another.window->action("EditPaste")->isEnabled()) << "a document opened over a picture on the clipboard";
}

TEST(PictureEditing, CutPaintsTheSelectionAndPastingItBackRestoresIt)
{
    EditingFixture editor;
    const Values before = editor.values();
    editor.key("s");
    editor.drag({18, 18}, {{34, 34}});
    editor.command("EditCut");
    const PictureBitmap& bitmap = editor.document.bitmap();
    EXPECT_NE(ValueAt(bitmap, 25, 25), ValueAt(bitmap, 25, 50)); // the dab is gone
    EXPECT_EQ(ValueAt(bitmap, 25, 25), ValueAt(bitmap, 20, 20)); // one colour where the square was

    editor.pointTo({18, 18});
    editor.command("EditPaste");
    Click(editor.picture(), editor.over({18, 18}));
    EXPECT_EQ(editor.values(), before);
}

TEST(PictureEditing, DeletePaintsTheSelectionAndEndsIt)
{
    EditingFixture editor;
    const PictureBitmap before = editor.document.bitmap();
    editor.key("s");
    editor.drag({22, 23}, {{40, 35}});
    const Selection framed = editor.document.selection();
    editor.command("EditDelete");

    EXPECT_EQ(editor.values(), editor.drawnDirectly(before, [&framed](Canvas& c) {
        Selection selection{framed.Area, true, std::nullopt};
        SelectFill(c, selection);
    }));
    EXPECT_FALSE(editor.document.selection().exists());
    EXPECT_FALSE(editor.enabled("EditCut"));
    editor.command("EditUndo");
    EXPECT_EQ(editor.values(), PixelValues(before));
}

struct TransformCase {
    const char* name;
    const char* command;
    // The pixel of the old picture that lands on (x, y) of a width x height bitmap.
    std::function<QPoint(int x, int y, int width, int height)> source;
};

class WholePictureTransforms : public testing::TestWithParam<TransformCase> {};

TEST_P(WholePictureTransforms, ActOnTheWholePictureAndSelectIt)
{
    const TransformCase& c = GetParam();
    EditingFixture editor;
    const PictureBitmap before = editor.document.bitmap();
    editor.command(c.command);

    const PictureBitmap& after = editor.document.bitmap();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QPoint from = c.source(x, y, after.width(), after.height());
            ASSERT_EQ(after.row(y)[x], before.row(from.y())[from.x()]) << x << "," << y;
        }
    EXPECT_EQ(editor.tool(), SelectionTool);
    EXPECT_EQ(editor.document.selection().Area, QRect(0, 0, after.width(), after.height()));
    EXPECT_TRUE(editor.enabled("EditCut"));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WholePictureTransforms,
    testing::Values(TransformCase{"flip", "ImageFlip", [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }},
                    TransformCase{"mirror", "ImageMirror",
                                  [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); }}),
    [](const testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

TEST(PictureEditing, SelectNoneAndZoomEndTheSelection)
{
    EditingFixture editor;
    for (const std::function<void()>& end : std::initializer_list<std::function<void()>>{
             [&] { editor.command("EditSelectNone"); }, [&] { editor.key("+"); }}) {
        editor.command("EditSelectAll");
        ASSERT_TRUE(editor.document.selection().exists());
        ASSERT_TRUE(editor.enabled("EditCopy"));
        end();
        EXPECT_FALSE(editor.document.selection().exists());
        EXPECT_FALSE(editor.enabled("EditCopy"));
        EXPECT_EQ(editor.tool(), SelectionTool);
    }
}

TEST(PictureEditing, ZoomDropsAFloatingPasteUnplaced)
{
    EditingFixture editor;
    const Values before = editor.values();
    editor.command("EditSelectAll");
    editor.command("EditCopy");
    editor.key("p"); // Paste works from any tool
    editor.command("EditPaste");
    ASSERT_EQ(editor.tool(), FloatingPasteTool);
    ASSERT_TRUE(editor.enabled("EditSelectNone"));

    editor.key("+");
    EXPECT_EQ(editor.tool(), SelectionTool);
    EXPECT_FALSE(editor.document.selection().Floating);
    EXPECT_FALSE(editor.enabled("EditSelectNone"));
    EXPECT_FALSE(editor.window->editor().Tools.ButtonDown);
    EXPECT_EQ(editor.values(), before);
}

TEST(PictureEditing, DraggingPastTheVisibleAreaScrollsOneZoomStep)
{
    EditingFixture editor;
    for (int i = 0; i < 3; ++i)
        editor.key("+"); // zoom 8: the picture is larger than the window
    Settle();            // the scroll bars come with the next layout
    const QScrollBar* across = editor.document.view()->horizontalScrollBar();
    ASSERT_TRUE(across->isVisible());
    const int start = across->value();
    editor.key("p");
    editor.pointTo({2, 2});
    SendMouse(editor.picture(), QEvent::MouseButtonPress, editor.over({2, 2}), Qt::LeftButton);
    SendMouse(editor.picture(), QEvent::MouseMove, {editor.picture()->width() + 3, 20}, Qt::LeftButton);
    SendMouse(editor.picture(), QEvent::MouseButtonRelease, {editor.picture()->width() + 3, 20}, Qt::NoButton);
    EXPECT_EQ(across->value(), start + 8);
    Settle(); // the pointer's own move back
}

} // namespace
} // namespace qw::test
