#pragma once

#include <QWidget>

namespace qw {

class MainWindow;

// The colour grid of the active picture's kind, where the drawing colours and
// the layer to draw on are chosen.
class PalettesWindow : public QWidget {
    Q_OBJECT

public:
    explicit PalettesWindow(MainWindow& main);

    // Lays out and draws the grid for the active document and reselects its colour.
    void refresh();

private:
    MainWindow& main_;
};

} // namespace qw
