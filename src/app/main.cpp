#include "app/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Atari Quiltwork");
    qw::MainWindow window(QApplication::applicationDirPath());
    window.showMaximized();
    return QApplication::exec();
}
