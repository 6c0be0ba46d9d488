// Drawing with the mouse in a 1920 x 1080 document view of a RIP picture
// (320 x 238 bitmap pixels), on the offscreen platform. Each iteration is one
// mouse move with the button held, and the repaint it causes:
// - a brush drag at 3200 %, one Atari pixel per move (goal: under 4 ms);
// - the rubber band of the largest ellipse, the pointer swinging between the
//   picture's corner and halfway to its middle (goal: under 8 ms), at 100 %,
//   400 % and 3200 %.
// The counters say how many paints each move caused and how many view pixels
// they covered, so that a move that repaints nothing cannot pass for fast.

#include "ViewBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QPaintEvent>

#include <algorithm>
#include <vector>

namespace qw {
namespace {

using namespace bench;

// Counts the paints of a widget and the pixels they cover.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    long long Paints = 0;
    long long Pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                Pixels += static_cast<long long>(rect.width()) * rect.height();
        }
        return false;
    }
};

// A RIP picture at a zoom in a view of the screen's size, scrolled to its
// middle, with the tool of a key letter and a drawing colour chosen.
struct DrawingView {
    test::EditorFixture editor;
    DocumentWindow& document;
    QWidget* viewport;

    DrawingView(int zoom, const char* toolKey) : document(OpenRipPicture(*editor.window))
    {
        editor.window->resize(2200, 1400);
        ZoomTo(document, zoom);
        viewport = document.view()->viewport();
        ready = SizeViewport(document, ScreenView);
        ScrollToMiddle(*document.view());
        test::SendKey(&document, toolKey);
        test::PickCell(editor.window->editor().Core, 1, 1); // a colour the new picture does not have
        QApplication::processEvents();
    }

    bool ready = false;

    // The viewport point over a picture column and row, kept inside the view.
    QPoint over(QPoint column) const
    {
        const int zoom = document.record().Zoom;
        const QPoint at = document.view()->imageRect().topLeft()
                          + QPoint(column.x() * 2 * zoom + zoom, column.y() * zoom + zoom / 2);
        return {std::clamp(at.x(), 2, viewport->width() - 3), std::clamp(at.y(), 2, viewport->height() - 3)};
    }

    void press(QPoint at) { test::SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void moveTo(QPoint at)
    {
        test::SendMouse(viewport, QEvent::MouseMove, at, Qt::LeftButton);
        QApplication::processEvents(); // the repaint the move asked for
    }
    void release(QPoint at) { test::SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton); }
};

// A move that draws nothing would time nothing: the picture must differ from
// what it was before the gesture.
void Report(benchmark::State& state, const PaintCounter& counter, const PictureBitmap& before,
            const PictureBitmap& after)
{
    if (before.pixels() == after.pixels())
        state.SkipWithError("the gesture drew nothing");
    const double moves = static_cast<double>(state.iterations());
    state.counters["paints_per_move"] = static_cast<double>(counter.Paints) / moves;
    state.counters["painted_pixels_per_move"] = static_cast<double>(counter.Pixels) / moves;
}

void BrushDragAt3200(benchmark::State& state)
{
    DrawingView view(32, "P");
    if (!view.ready) {
        state.SkipWithError("the view could not be given the screen's size");
        return;
    }
    // A zig-zag over the visible columns, one Atari pixel per move.
    std::vector<QPoint> path;
    for (int step = 0; step < 24; ++step)
        path.push_back(view.over(QPoint(60 + step, 100 + step % 2)));
    for (int step = 23; step >= 0; --step)
        path.push_back(view.over(QPoint(60 + step, 103 + step % 2)));
    const PictureBitmap before = view.document.bitmap();
    view.press(path.front());
    PaintCounter counter(view.viewport);
    std::size_t next = 0;
    for (auto _ : state) {
        view.moveTo(path[next]);
        next = (next + 1) % path.size();
    }
    view.release(path[next]);
    Report(state, counter, before, view.document.bitmap());
}
BENCHMARK(BrushDragAt3200)->Unit(benchmark::kMillisecond);

void LargestEllipseRubberBand(benchmark::State& state)
{
    DrawingView view(static_cast<int>(state.range(0)), "e");
    if (!view.ready) {
        state.SkipWithError("the view could not be given the screen's size");
        return;
    }
    const int columns = view.document.record().Width;
    const int rows = view.document.record().Height;
    // The largest ellipse and one of half its size, in turn.
    const QPoint corners[] = {view.over({0, 0}), view.over({columns / 4, rows / 4})};
    const PictureBitmap before = view.document.bitmap();
    view.press(view.over({columns / 2, rows / 2}));
    PaintCounter counter(view.viewport);
    int corner = 0;
    for (auto _ : state) {
        view.moveTo(corners[corner]);
        corner ^= 1;
    }
    view.release(corners[corner]);
    Report(state, counter, before, view.document.bitmap());
}
BENCHMARK(LargestEllipseRubberBand)->Arg(1)->Arg(4)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qw

int main(int argc, char** argv)
{
    qw::test::TestApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
