#pragma once

#include <QGroupBox>

#include <functional>

class QSlider;
class QSpinBox;

namespace qw {

// One adjustment of the remap dialog: a track bar, a number edit that follows
// it (the edit shows the position minus `offset`) and a "Reset" button that
// puts the edit back to 0. Changed runs after every move of the track bar.
class AdjustmentGroup : public QGroupBox {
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

    AdjustmentGroup(const QString& title, const Range& range, QWidget* parent);

    // The track bar's position, the value the adjustment uses.
    int position() const;
    void reset();

private:
    Range range_;
    QSlider* track_;
    QSpinBox* edit_;
};

// The three groups of the dialog, with their ranges and neutral positions.
AdjustmentGroup* MakeBrightnessGroup(QWidget* parent);
AdjustmentGroup* MakeContrastGroup(QWidget* parent);
AdjustmentGroup* MakeSaturationGroup(QWidget* parent);

} // namespace qw
