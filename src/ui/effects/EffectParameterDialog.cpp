#include "ui/effects/EffectParameterDialog.h"

#include "effects/EffectTable.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qw {

EffectParameterDialog::EffectParameterDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("EffectsParameter");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < static_cast<int>(groups_.size()); ++i) {
        Group& group = groups_[i];
        group.Box = new QGroupBox(this);
        group.Box->setObjectName(QString("Par%1").arg(i + 1));
        group.Slider = new QSlider(Qt::Horizontal, group.Box);
        group.Slider->setObjectName(QString("tbPar%1").arg(i + 1));
        group.Slider->setTickPosition(QSlider::TicksBelow);
        group.Slider->setMinimumWidth(240);
        group.Spin = new QSpinBox(group.Box);
        group.Spin->setObjectName(QString("sePar%1").arg(i + 1));
        auto* reset = new QPushButton("Reset", group.Box);
        reset->setObjectName(QString("Button%1").arg(i + 1));
        reset->setAutoDefault(false);
        auto* row = new QHBoxLayout(group.Box);
        row->addWidget(group.Slider, 1);
        row->addWidget(group.Spin);
        row->addWidget(reset);
        layout->addWidget(group.Box);

        connect(group.Spin, &QSpinBox::valueChanged, group.Slider, &QSlider::setValue);
        connect(group.Slider, &QSlider::valueChanged, this, [this, i] { sliderChanged(i); });
        connect(reset, &QPushButton::clicked, this, [this, i] { resetParameter(i); });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &EffectParameterDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EffectParameterDialog::reject);
    previewTimer_.setSingleShot(true);
    previewTimer_.setInterval(PreviewDelay);
    connect(&previewTimer_, &QTimer::timeout, this, [this] {
        if (PreviewDue)
            PreviewDue();
    });
}

void EffectParameterDialog::showFor(const EffectSpec& effect)
{
    previewTimer_.stop();
    setWindowTitle(effect.DialogTitle);
    parameters_ = effect.Parameters;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        Group& group = groups_[i];
        const bool shown = i < parameters_.size();
        group.Box->setVisible(shown);
        if (!shown)
            continue;
        const EffectParameter& parameter = parameters_[i];
        group.Box->setTitle(parameter.Caption);
        // Setting up the group is no change of the user's: no preview for it.
        const QSignalBlocker quietSlider(group.Slider);
        group.Slider->setRange(parameter.Minimum, parameter.Maximum);
        group.Slider->setTickInterval(parameter.TickFrequency);
        group.Spin->setRange(parameter.Minimum, parameter.Maximum);
        group.Default = parameter.Default;
        group.Spin->setValue(parameter.Default);
        group.Slider->setValue(parameter.Default);
    }
    previewTimer_.stop();
    show();
    raise();
    // The keyboard goes with the dialog, so that Escape and the arrow keys
    // work at once: once the first preview, which puts the document in
    // front, is done.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        activateWindow();
        groups_.front().Slider->setFocus();
    });
}

EffectParams EffectParameterDialog::parameters() const
{
    EffectParams params(parameters_);
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        params.set(parameters_[i], groups_[i].Slider->value());
    return params;
}

void EffectParameterDialog::setParameter(int group, int value) { groups_[group].Spin->setValue(value); }

void EffectParameterDialog::resetParameter(int group) { setParameter(group, groups_[group].Default); }

void EffectParameterDialog::sliderChanged(int group)
{
    const QSignalBlocker quietSpin(groups_[group].Spin);
    groups_[group].Spin->setValue(groups_[group].Slider->value());
    // Later changes ride on the preview already asked for.
    if (!previewTimer_.isActive())
        previewTimer_.start();
}

void EffectParameterDialog::accept()
{
    if (previewTimer_.isActive()) {
        previewTimer_.stop();
        if (PreviewDue)
            PreviewDue();
    }
    QDialog::accept();
}

void EffectParameterDialog::reject()
{
    // The dialog's own close goes through reject() too; only Cancel and
    // Escape undo the previews.
    if (!closing_ && Cancelled)
        Cancelled();
    QDialog::reject();
}

void EffectParameterDialog::closeEvent(QCloseEvent* event)
{
    previewTimer_.stop();
    closing_ = true;
    QDialog::closeEvent(event);
    closing_ = false;
}

void EffectParameterDialog::hideEvent(QHideEvent* event)
{
    // However the dialog goes, a preview still pending is dropped.
    previewTimer_.stop();
    QDialog::hideEvent(event);
}

} // namespace qw
