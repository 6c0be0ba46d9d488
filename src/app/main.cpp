#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/WhenExposed.h"
#include "core/InterruptCleanup.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ExitFailure = 1;

std::vector<std::string> ArgumentsAfterProgram(int argc, char* argv[]) { return {argv + 1, argv + argc}; }

bool HasPlatformChoice(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "-platform" || argument.rfind("-platform=", 0) == 0)
            return true;
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

QString DisplayName()
{
    const QString x = qEnvironmentVariable("DISPLAY");
    return x.isEmpty() ? qEnvironmentVariable("WAYLAND_DISPLAY") : x;
}

// The toolkit ends the program with an abort and several lines of advice
// when its window system cannot be reached; one line and exit status 1 say
// the same to a user who started the editor from a terminal.
void ReportUnreachableDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return; // the toolkit's own warnings lead up to the fatal one
    std::fprintf(stderr, "quiltwork: cannot open a window on the display %s\n", qPrintable(DisplayName()));
    std::_Exit(ExitFailure);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> given = ArgumentsAfterProgram(argc, argv);
    const qw::EditorArguments early = qw::ParseEditorArguments(given);
    if (early.Request == qw::EditorArguments::Action::Help) {
        std::fputs(qw::EditorUsageText, stdout);
        return EXIT_SUCCESS;
    }
    if (early.Request == qw::EditorArguments::Action::Version) {
        std::puts("quiltwork " QW_VERSION);
        return EXIT_SUCCESS;
    }
    if (!HasPlatformChoice(given) && !HasDisplay()) {
        std::fputs("quiltwork: no display to show the editor on (DISPLAY is not set); "
                   "quiltwork-cli works without one\n",
                   stderr);
        return ExitFailure;
    }

    qw::InstallInterruptCleanup();
    const QtMessageHandler previousHandler = qInstallMessageHandler(ReportUnreachableDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);
    QApplication::setApplicationName("Atari Quiltwork");
    QApplication::setApplicationVersion(QW_VERSION);

    // The toolkit has taken its own options (-platform, -style ...) out of
    // the list; what remains are ours.
    const qw::EditorArguments parsed = qw::ParseEditorArguments(ArgumentsAfterProgram(argc, argv));
    if (parsed.Request == qw::EditorArguments::Action::Misuse) {
        std::fprintf(stderr, "quiltwork: %s (see --help)\n", parsed.Error.c_str());
        return ExitFailure;
    }

    qw::MainWindow window(QApplication::applicationDirPath());
    // Without a window manager (a bare X server) maximising does nothing, so
    // the window is first given the whole available screen.
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // Opened once the window is on the screen, so that each Remap Colors
    // dialog and message has the editor behind it and the tool windows go
    // below the tool bar as the window manager placed it.
    if (!parsed.Files.empty())
        qw::RunWhenExposed(window, [&window, files = parsed.Files] { window.OpenFiles(files); });
    // QW_QUIT_AFTER_SHOW=1 ends the run once the shown window's first events
    // are handled, so that the start-up time can be measured from outside.
    if (qEnvironmentVariableIntValue("QW_QUIT_AFTER_SHOW") == 1)
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
