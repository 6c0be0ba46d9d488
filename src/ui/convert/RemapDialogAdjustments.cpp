/*
 * Builds the adjustment rows of the remap dialog. Each AdjustmentGroup makes a label, a track bar,
 * a number edit and a reset button, all owned by the grid's widget, and keeps the edit and the
 * track bar in step through its stored offset. The three factory functions fix each row's ranges,
 * tick spacing and neutral position.
 */
#include "ui/convert/RemapDialogAdjustments.h"

#include "convert/ColorAdjust.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace qw {

// The group is a child of the grid's widget, as are its parts, so that widget deletes them all.
AdjustmentGroup::AdjustmentGroup(const QString& title, const Range& range, QGridLayout* grid, int row)
    : QObject(grid->parentWidget()), range_(range)
{
    setObjectName(title);
    QWidget* owner = grid->parentWidget();

    auto* name = new QLabel(title, owner);
    track_ = new QSlider(Qt::Horizontal, owner);
    track_->setObjectName(title + "Track");
    track_->setRange(range.trackMinimum, range.trackMaximum);
    track_->setTickInterval(range.tickInterval);
    track_->setTickPosition(QSlider::TicksBelow);
    track_->setValue(range.offset);

    edit_ = new QSpinBox(owner);
    edit_->setObjectName(title + "Edit");
    edit_->setRange(range.editMinimum, range.editMaximum);
    edit_->setValue(0);

    auto* reset = new QPushButton("Reset", owner);
    reset->setObjectName(title + "Reset");

    // The edit and the track bar follow each other; only the track bar's
    // moves count, so a typed value applies through the position it sets.
    connect(edit_, &QSpinBox::valueChanged, this, [this](int value) { track_->setValue(value + range_.offset); });
    // Setting the edit back does not loop: the edit's handler asks the track for the position it
    // already has, and Qt signals no change then.
    connect(track_, &QSlider::valueChanged, this, [this](int position) {
        edit_->setValue(position - range_.offset);
        if (Changed)
            Changed();
    });
    connect(reset, &QPushButton::clicked, this, &AdjustmentGroup::reset);

    grid->addWidget(name, row, 0);
    grid->addWidget(track_, row, 1);
    grid->addWidget(edit_, row, 2);
    grid->addWidget(reset, row, 3);
}

int AdjustmentGroup::position() const { return track_->value(); }

// The edit's 0 moves the track to the offset, so Changed runs only when the position was
// elsewhere.
void AdjustmentGroup::reset() { edit_->setValue(0); }

AdjustmentGroup* MakeBrightnessGroup(QGridLayout* grid)
{
    // Track 0 to 512 with ticks every 16 and edit -255 to 255; the edit's 0 sits at
    // NeutralBrightness on the track.
    return new AdjustmentGroup("Brightness", {0, 512, 16, -255, 255, NeutralBrightness}, grid, 0);
}

AdjustmentGroup* MakeContrastGroup(QGridLayout* grid)
{
    return new AdjustmentGroup("Contrast", {-100, 100, 10, -100, 100, NeutralContrast}, grid, 1);
}

AdjustmentGroup* MakeSaturationGroup(QGridLayout* grid)
{
    return new AdjustmentGroup("Saturation", {0, 512, 16, -255, 255, NeutralSaturation}, grid, 2);
}

} // namespace qw
