#pragma once

#include <QObject>

#include <functional>

class QGridLayout;
class QSlider;
class QSpinBox;

namespace qw {

// One adjustment of the remap dialog, one row of a grid: its name, a track
// bar, a number edit that follows it (the edit shows the position minus
// `offset`) and a "Reset" button that puts the edit back to 0. Changed runs
// after every move of the track bar. The rows share their columns, so the
// track bars line up.
class AdjustmentGroup : public QObject {
    Q_OBJECT

public:
    struct Range {
        int trackMinimum;
        int trackMaximum;
        int tickInterval;
        int editMinimum;
        int editMaximum;
        int offset; // track position of the edit value 0
    };

    std::function<void()> Changed;

    // The grid must already belong to a widget, which owns the row's parts.
    AdjustmentGroup(const QString& title, const Range& range, QGridLayout* grid, int row);

    // The track bar's position, the value the adjustment uses.
    int position() const;
    void reset();

private:
    Range range_;
    QSlider* track_;
    QSpinBox* edit_;
};

// The three adjustments of the dialog, with their ranges and neutral
// positions, in rows 0 to 2 of the grid.
AdjustmentGroup* MakeBrightnessGroup(QGridLayout* grid);
AdjustmentGroup* MakeContrastGroup(QGridLayout* grid);
AdjustmentGroup* MakeSaturationGroup(QGridLayout* grid);

} // namespace qw
