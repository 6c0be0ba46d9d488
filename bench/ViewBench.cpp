// The editor's view, on the offscreen platform:
// - the process's resident memory with ten pictures of 320 x 238 bitmap
//   pixels (RIP) open at 3200 % (goal: under 150 MB), measured first, before
//   the other benchmarks have grown the heap;
// - one full repaint of a 1920 x 1080 document view of a 320 x 238 bitmap
//   at every zoom factor, grid on (goal: under 8 ms each);
// - a whole run of the editor from process start to its main window shown
//   (goal: under 0.5 s), timed through its QW_QUIT_AFTER_SHOW hook.

#include "ViewBenchSupport.h"

#include "ui/view/ZoomGeometry.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QMdiSubWindow>

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace qw {
namespace {

using namespace bench;

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0; // the line counts kB
    return 0;
}

void TenPicturesAt3200(benchmark::State& state)
{
    for (auto _ : state) {
        test::EditorFixture editor;
        editor.window->resize(1920, 1080);
        QApplication::processEvents();
        state.counters["VmRSS_MB_no_picture"] = ResidentMegabytes();
        for (int i = 0; i < 10; ++i) {
            DocumentWindow& document = OpenRipPicture(*editor.window);
            ZoomTo(document, MaxZoom);
            document.parentWidget()->showMaximized();
            QApplication::processEvents(); // paints the maximised view
        }
        state.counters["VmRSS_MB"] = ResidentMegabytes();
    }
}
BENCHMARK(TenPicturesAt3200)->Iterations(1)->Unit(benchmark::kMillisecond);

void RepaintView(benchmark::State& state)
{
    const int zoom = static_cast<int>(state.range(0));
    test::EditorFixture editor;
    editor.window->resize(2200, 1400);
    DocumentWindow& document = OpenRipPicture(*editor.window);
    editor.window->action("ViewGrid")->trigger();
    ZoomTo(document, zoom);
    PictureView& view = *document.view();
    if (!SizeViewport(document, ScreenView)) {
        state.SkipWithError("the view could not be given the screen's size");
        return;
    }
    ScrollToMiddle(view);

    QImage screen(ScreenView, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.viewport()->render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.counters["grid"] = view.gridShown() ? 1 : 0;
}
BENCHMARK(RepaintView)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

// Starts the editor with the start-up hook and waits for it to end.
void StartupToFirstShow(benchmark::State& state)
{
    std::string program = QW_EDITOR_PATH;
    std::vector<std::string> environment = {"QW_QUIT_AFTER_SHOW=1", "QT_QPA_PLATFORM=offscreen"};
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::string(*entry).rfind("QT_QPA_PLATFORM=", 0) != 0)
            environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {program.data(), nullptr};

    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("cannot start the editor");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the editor did not end cleanly");
            return;
        }
    }
}
BENCHMARK(StartupToFirstShow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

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
