#pragma once

#include <QWidget>

class QFrame;

namespace qw {

class EditorContext;
class CellSelectionFrame;
class ClickableImage;

// The colour grid of the active picture's kind, where the drawing colours and
// the layer to draw on are chosen.
class PalettesWindow : public QWidget {
    Q_OBJECT

public:
    // The layer boxes, in the order of the main window's Layer drop-down.
    enum class LayerBox { Both = 0, First = 1, Second = 2 };

    PalettesWindow(EditorContext& editor, QWidget* parent);

    // Lays out and draws the grid for the active document and reselects its colour.
    void refresh();

    // A click on the cell in column, row of the grid: an allowed cell becomes
    // the document's cell and gives it its drawing colours; any cell then
    // shows the document's selection again.
    void chooseCell(int column, int row);

    // Puts the selection frame on the document's cell and reselects its layer.
    void showSelectedColors();

    // A click on a layer box: chooses the layer the tools draw on.
    void chooseLayer(LayerBox box);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCellHint(QPoint cell);
    void drawLayerBoxes(LayerBox checked);

    EditorContext& editor_;
    QFrame* bevel_ = nullptr;
    ClickableImage* grid_ = nullptr;
    CellSelectionFrame* selectionFrame_ = nullptr;
    ClickableImage* boxes_[3] = {}; // by LayerBox
    QPoint hintCell_{-1, -1};
};

} // namespace qw
