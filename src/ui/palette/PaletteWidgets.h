#pragma once

#include <QPoint>
#include <QWidget>

namespace qw {

// The 18 x 18 outline that marks the chosen cell. It inverts what lies under
// it, so that it shows on every cell colour.
class CellSelectionFrame : public QWidget {
public:
    explicit CellSelectionFrame(QWidget* parent);

    // Frames the 17-pixel cell at column, row of a grid placed at gridOrigin.
    void frameCell(QPoint gridOrigin, int column, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qw
