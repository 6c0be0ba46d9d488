#include "app/MainWindow.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Atari Quiltwork");
    qw::MainWindow window(QApplication::applicationDirPath());
    // Without a window manager (a bare X server) maximising does nothing, so
    // the window is first given the whole available screen.
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // QW_QUIT_AFTER_SHOW=1 ends the run once the shown window's first events
    // are handled, so that the start-up time can be measured from outside.
    if (qEnvironmentVariableIntValue("QW_QUIT_AFTER_SHOW") == 1)
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
