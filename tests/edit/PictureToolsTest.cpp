/*
 * Drives the drawing tools through PictureTools in the same order the view uses: press, each move
 * while the button is held, click, then release. `current()` is called again for every step,
 * because the tool it returns follows `ToolState::CurrentTool` at that moment, and the tests
 * change that field mid-gesture. Each gesture case is checked against a second blank picture on
 * which the drawing primitives are called directly. Other tests check that moves report every
 * pixel they change, that a shape tool switched in mid-press draws nothing, and how a floating
 * paste and the selection marquee are placed and painted over the view.
 */
#include "DrawingPictures.h"

#include "edit/ClipboardPicture.h"
#include "edit/DrawingPrimitives.h"
#include "edit/FillRegion.h"
#include "edit/PickColor.h"
#include "edit/PictureTools.h"
#include "formats/PictureKinds.h"

#include <QPainter>

#include <functional>
#include <vector>

namespace qw::test {
namespace {

// A gesture: the press point, the points the pointer moves through with the
// button held, and the point where it comes up (the click).
struct Gesture {
    QPoint press;
    // May be empty, as for a plain click; each point is passed to `move` in order before the
    // click.
    std::vector<QPoint> moves;
    QPoint click;
};

// One row of the gesture table; its `name` becomes the suffix of the test's name through the
// generator lambda at the end of the instantiation.
struct ToolCase {
    const char* name;
    Tool tool;
    int brushSize;
    Gesture gesture;
    std::function<void(Canvas&)> reference; // what the gesture must leave, drawn directly
};

// Exists only so `TEST_P` can take a `ToolCase` parameter.
class ToolGestures : public testing::TestWithParam<ToolCase> {};

TEST_P(ToolGestures, LeaveWhatThePrimitivesDraw)
{
    const ToolCase& c = GetParam();
    ToolState tools;
    // The tool and brush size are set before PictureTools is built from `tools`, and its
    // `current()` reads them from there.
    tools.CurrentTool = c.tool;
    tools.BrushSize = c.brushSize;
    Selection selection;
    PictureTools set(tools, selection);

    TestPicture picture = BlankForDrawing(PictureType::Mic);
    picture.setValue(30, 30, 0x30); // something for the dropper and an island for the fill
    Canvas canvas = picture.canvas();
    // The gesture's calls go to whatever `current()` returns at each step, so a case is driven
    // exactly as the view would drive it.
    set.current().press(canvas, c.gesture.press);
    for (const QPoint to : c.gesture.moves)
        set.current().move(canvas, to);
    set.current().click(canvas, c.gesture.click);
    // The picture is compared only after release, so anything a tool does on release is part of
    // what it must match.
    set.current().release();

    // The reference starts from the same blank kind with the same seeded pixel, so any difference
    // comes from the gesture alone.
    TestPicture expected = BlankForDrawing(PictureType::Mic);
    expected.setValue(30, 30, 0x30);
    Canvas reference = expected.canvas();
    c.reference(reference);
    EXPECT_EQ(picture.values(), expected.values());
    // The selected column and row are compared too, so the dropper must set them as `PickColor`
    // does, and every other tool must leave them as the reference has them.
    EXPECT_EQ(picture.doc().SelColumn, expected.doc().SelColumn);
    EXPECT_EQ(picture.doc().SelRow, expected.doc().SelRow);
}

// Each reference reduces a tool to one primitive call. The ellipse case, for example, takes half
// axes |30 − 40| = 10 and |33 − 40| = 7 from its centre to the final point.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolGestures,
    testing::Values(
        ToolCase{"brush_click_one_dab", BrushTool, 2, {{10, 10}, {}, {10, 10}},
                 [](Canvas& c) { BrushDab(c, {10, 10}, 2); }},
        ToolCase{"brush_stroke_joins_the_moves", BrushTool, 1, {{2, 2}, {{6, 4}, {6, 8}}, {6, 8}},
                 [](Canvas& c) {
                     // The brush joins the press point to each move in turn with a line of its
                     // size; the click lands on the last move, so it adds nothing more.
                     DrawLine(c, {2, 2}, {6, 4}, 1);
                     DrawLine(c, {6, 4}, {6, 8}, 1);
                 }},
        // The shapes keep only the last one drawn.
        ToolCase{"line_rubber_band", LineTool, 1, {{10, 10}, {{20, 15}, {14, 30}}, {14, 30}},
                 [](Canvas& c) { DrawLine(c, {10, 10}, {14, 30}, 1); }},
        // Radius sqrt(1 + 1) rounds to 1, sqrt(4 + 9) to 4.
        ToolCase{"circle_radius_rounded_down", CircleTool, 1, {{40, 40}, {{48, 40}, {41, 41}}, {41, 41}},
                 [](Canvas& c) { DrawCircle(c, {40, 40}, 1, 1); }},
        ToolCase{"circle_radius_rounded_up", CircleTool, 1, {{40, 40}, {{42, 43}}, {42, 43}},
                 [](Canvas& c) { DrawCircle(c, {40, 40}, 4, 1); }},
        ToolCase{"ellipse_half_axes_from_the_centre", EllipseTool, 1, {{40, 40}, {{60, 60}, {30, 33}}, {30, 33}},
                 [](Canvas& c) { DrawEllipse(c, {40, 40}, 10, 7, 1); }},
        ToolCase{"rectangle_corner_to_pointer", RectangleTool, 3, {{5, 5}, {{50, 50}, {9, 2}}, {9, 2}},
                 [](Canvas& c) { DrawRectangle(c, {5, 5}, {9, 2}, 3); }},
        ToolCase{"fill_on_the_click", FillTool, 1, {{0, 0}, {{5, 5}}, {1, 0}},
                 [](Canvas& c) { FillRegion(c, {1, 0}); }},
        ToolCase{"dropper_on_the_click", DropperTool, 1, {{0, 0}, {}, {30, 30}},
                 [](Canvas& c) { PickColor(c, {30, 30}); }}),
    [](const testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

// A shape tool chosen while the button is held has no picture of this
// gesture to put back: it draws nothing, and never an older picture.
// Every pixel a move changes must lie in the area it reports, or the view,
// which repaints only that area, would show a stale picture. Each kind's
// pixel shape and every brush size; the rubber band must also report where
// its previous shape was.
TEST(ToolMoves, ReportEveryPixelTheyChange)
{
    // Six picture kinds, four tools and brush sizes 1 to 3 give 72 fresh gestures, each with its
    // own state, tools and picture.
    for (const PictureType type : {PictureType::Mic, PictureType::Gr9, PictureType::Cin, PictureType::Hip, PictureType::Rip, PictureType::Inp}) {
        for (const Tool tool : {BrushTool, LineTool, EllipseTool, RectangleTool}) {
            for (int brushSize = 1; brushSize <= 3; ++brushSize) {
                ToolState tools;
                tools.CurrentTool = tool;
                tools.BrushSize = brushSize;
                Selection selection;
                PictureTools set(tools, selection);
                TestPicture picture = BlankForDrawing(type);
                Canvas canvas = picture.canvas();
                set.current().press(canvas, {40, 60});
                // The pointer goes out, back near the press, and finally to the picture's corner.
                // That last step is far from the previous rubber-band shape, so the reported area
                // must cover both the erased shape and the new one.
                for (const QPoint to : {QPoint(52, 71), QPoint(45, 58), QPoint(41, 61), QPoint(0, 0)}) {
                    // A copy of the whole bitmap is taken before each move, so the comparison
                    // below finds every changed pixel, not just those near the pointer.
                    const PictureBitmap before = canvas.Bitmap;
                    const ChangedArea reported = set.current().move(canvas, to);
                    // A move must report some area; an empty report fails the test even if the
                    // pixels happened not to change.
                    ASSERT_TRUE(reported.has_value());
                    for (int y = 0; y < before.height(); ++y)
                        for (int x = 0; x < before.width(); ++x)
                            if (before.row(y)[x] != canvas.Bitmap.row(y)[x])
                                ASSERT_TRUE(reported->contains(x, y))
                                    << KindOf(type).Name << " tool " << int(tool) << " brush " << brushSize
                                    << " to " << to.x() << "," << to.y() << ": (" << x << ", " << y << ")";
                }
                set.current().release();
            }
        }
    }
}

TEST(RubberBandShape, ChosenWhileTheButtonIsHeldDrawsNothing)
{
    ToolState tools;
    Selection selection;
    PictureTools set(tools, selection);
    TestPicture picture = BlankForDrawing(PictureType::Mic);
    Canvas canvas = picture.canvas();
    // A finished circle gesture of radius 2 comes first. The circle tool then holds an older
    // picture it could wrongly put back later.
    tools.CurrentTool = CircleTool;
    set.current().press(canvas, {40, 40});
    set.current().move(canvas, {42, 40});
    set.current().click(canvas, {42, 40});
    set.current().release();
    // A line is begun and rubber-banded to (9, 9) before the circle is chosen with the button
    // still down.
    tools.CurrentTool = LineTool;
    set.current().press(canvas, {5, 5});
    set.current().move(canvas, {9, 9});
    tools.CurrentTool = CircleTool;
    set.current().move(canvas, {50, 50});

    TestPicture expected = BlankForDrawing(PictureType::Mic);
    Canvas reference = expected.canvas();
    // Only the completed circle and the line's last position may remain; the move after switching
    // tools adds nothing.
    DrawCircle(reference, {40, 40}, 2, 1);
    DrawLine(reference, {5, 5}, {9, 9}, 1);
    EXPECT_EQ(picture.values(), expected.values());
}

TEST(FloatingPaste, FollowsThePointerAndIsPlacedByAPress)
{
    ToolState tools;
    Selection selection;
    PictureTools set(tools, selection);
    TestPicture picture = BlankForDrawing(PictureType::Gr9); // Atari pixels two columns wide
    Canvas canvas = picture.canvas();
    PictureBitmap pasted(4, 1);
    // `MakePixel` pairs the colour the canvas shows for a value with that value, so the pasted
    // pixel draws as value `0x0B` would.
    pasted.fill(PictureBitmap::MakePixel(canvas.colorOf(0x0B), 0x0B));

    // Paste puts the bitmap afloat and switches the current tool to the floating paste, so the
    // move and press that follow go to it.
    Paste(selection, tools, picture.doc(), std::move(pasted), {0, 0});
    ASSERT_EQ(tools.CurrentTool, FloatingPasteTool);
    set.current().move(canvas, {7, 3}); // snaps to column 6
    // The press places the paste where the last move left it. Its 4 bitmap pixels cover two
    // columns, 6 and 7, of row 3.
    set.current().press(canvas, {7, 3});

    EXPECT_EQ(PaintedPoints(picture), (Points{{6, 3}, {7, 3}}));
    // Placing ends the paste: the tool returns to selection, the button counts as up, and nothing
    // floats any more.
    EXPECT_EQ(tools.CurrentTool, SelectionTool);
    EXPECT_FALSE(tools.ButtonDown);
    EXPECT_FALSE(selection.Floating);
}

TEST(SelectionMarquee, FramesTheDraggedAreaInTheOverlay)
{
    ToolState tools;
    tools.CurrentTool = SelectionTool;
    Selection selection;
    PictureTools set(tools, selection);
    TestPicture picture = BlankForDrawing(PictureType::Mic);
    Canvas canvas = picture.canvas();
    set.current().press(canvas, {6, 4});
    // The excluded corner is the larger of each coordinate: (6, 4) to (2, 1) gives columns 2 to 5
    // and rows 1 to 3. These are bitmap x 4 with width 8, two bitmap pixels per column.
    set.current().move(canvas, {2, 1});
    EXPECT_TRUE(selection.exists());
    EXPECT_EQ(selection.Area, QRect(4, 1, 8, 3));

    // Zoom 2, picture at (10, 20) of the window: the frame's outline lies
    // on the border of the 16 x 6 pixels from (18, 22), dotted.
    QImage window(64, 64, QImage::Format_RGB32);
    window.fill(Qt::black);
    QPainter painter(&window);
    set.current().paintOverlay(painter, {{10, 20}, 2});
    painter.end();
    const QRect frame(18, 22, 16, 6);
    int onBorder = 0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            // A border pixel lies inside the frame but not inside the frame shrunk by one pixel on
            // every side.
            const bool border = frame.contains(x, y) && !frame.adjusted(1, 1, -1, -1).contains(x, y);
            const bool white = window.pixel(x, y) == qRgb(255, 255, 255);
            ASSERT_TRUE(!white || border) << x << ", " << y;
            onBorder += white ? 1 : 0;
        }
    // Requiring more than 10 white pixels ensures the dotted outline is drawn at all, not merely
    // kept off the inside.
    EXPECT_GT(onBorder, 10);
}

TEST(FloatingPaste, OverlayShowsThePictureScaledByTheZoom)
{
    ToolState tools;
    Selection selection;
    PictureTools set(tools, selection);
    TestPicture picture = BlankForDrawing(PictureType::Mic);
    PictureBitmap pasted(4, 2);
    const Color red = MakeColor(200, 0, 0);
    pasted.fill(PictureBitmap::MakePixel(red, 0x10));
    Paste(selection, tools, picture.doc(), std::move(pasted), {1, 1}); // bitmap pixel 2, row 1

    QImage window(64, 64, QImage::Format_RGB32);
    window.fill(Qt::black);
    QPainter painter(&window);
    set.current().paintOverlay(painter, {{10, 20}, 3}); // covers (16, 23) to (27, 28)
    painter.end();
    // One window pixel in from opposite corners of the covered area shows the pasted colour scaled
    // up.
    EXPECT_EQ(window.pixel(17, 24), qRgb(200, 0, 0));
    EXPECT_EQ(window.pixel(26, 27), qRgb(200, 0, 0));
    // The frame is painted over the pasted picture, so the covered area's own corner is white.
    EXPECT_EQ(window.pixel(16, 23), qRgb(255, 255, 255)) << "its frame";
    // The pixels just outside both corners stay black, so nothing is drawn beyond the scaled
    // paste.
    EXPECT_EQ(window.pixel(15, 23), qRgb(0, 0, 0));
    EXPECT_EQ(window.pixel(28, 29), qRgb(0, 0, 0));
}

} // namespace
} // namespace qw::test
