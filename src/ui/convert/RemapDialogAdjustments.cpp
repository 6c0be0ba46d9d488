#include "ui/convert/RemapDialogAdjustments.h"

#include "convert/ColorAdjust.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace qw {

AdjustmentGroup::AdjustmentGroup(const QString& title, const Range& range, QWidget* parent)
    : QGroupBox(title, parent), range_(range)
{
    setObjectName(title);

    track_ = new QSlider(Qt::Horizontal, this);
    track_->setObjectName(title + "Track");
    track_->setRange(range.trackMinimum, range.trackMaximum);
    track_->setTickInterval(range.tickInterval);
    track_->setTickPosition(QSlider::TicksBelow);
    track_->setValue(range.offset);

    edit_ = new QSpinBox(this);
    edit_->setObjectName(title + "Edit");
    edit_->setRange(range.editMinimum, range.editMaximum);
    edit_->setValue(0);

    auto* reset = new QPushButton("Reset", this);
    reset->setObjectName(title + "Reset");

    // The edit and the track bar follow each other; only the track bar's
    // moves count, so a typed value applies through the position it sets.
    connect(edit_, &QSpinBox::valueChanged, this, [this](int value) { track_->setValue(value + range_.offset); });
    connect(track_, &QSlider::valueChanged, this, [this](int position) {
        edit_->setValue(position - range_.offset);
        if (Changed)
            Changed();
    });
    connect(reset, &QPushButton::clicked, this, &AdjustmentGroup::reset);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(track_, 1);
    layout->addWidget(edit_);
    layout->addWidget(reset);
}

int AdjustmentGroup::position() const { return track_->value(); }

void AdjustmentGroup::reset() { edit_->setValue(0); }

AdjustmentGroup* MakeBrightnessGroup(QWidget* parent)
{
    return new AdjustmentGroup("Brightness", {0, 512, 16, -255, 255, NeutralBrightness}, parent);
}

AdjustmentGroup* MakeContrastGroup(QWidget* parent)
{
    return new AdjustmentGroup("Contrast", {-100, 100, 10, -100, 100, NeutralContrast}, parent);
}

AdjustmentGroup* MakeSaturationGroup(QWidget* parent)
{
    return new AdjustmentGroup("Saturation", {0, 512, 16, -255, 255, NeutralSaturation}, parent);
}

} // namespace qw
