#pragma once

#include <QWidget>

namespace qw {

class MainWindow;

// The whole active picture at 100 %, with a frame around the part the
// document window shows; a click or drag scrolls the document window there.
class PreviewWindow : public QWidget {
    Q_OBJECT

public:
    explicit PreviewWindow(MainWindow& main);

    // Takes a fresh copy of the active picture and sizes the window to it.
    void refresh();

private:
    MainWindow& main_;
};

} // namespace qw
