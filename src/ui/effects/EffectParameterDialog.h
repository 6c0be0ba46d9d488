#pragma once

#include "effects/EffectParams.h"

#include <QDialog>
#include <QTimer>

#include <array>
#include <functional>

class QGroupBox;
class QSlider;
class QSpinBox;

namespace qw {

struct EffectSpec;

// The parameters of an effect: up to four groups, each a slider with a spin
// box and a "Reset" button, then OK and Cancel. It stays open beside the
// picture; a change of a slider asks for a preview after a second
// (PreviewDue), so that quick changes make one preview, not many. OK asks
// for a preview still due and closes; Cancel and Escape ask to undo the
// previews (Cancelled) and close; any other way of closing keeps them.
class EffectParameterDialog : public QDialog {
    Q_OBJECT

public:
    explicit EffectParameterDialog(QWidget* parent);

    // The preview delay has passed since the first change after the last
    // preview, or OK was pressed with a change not yet previewed.
    std::function<void()> PreviewDue;
    // Cancel or Escape: the picture goes back to before the dialog opened.
    std::function<void()> Cancelled;

    // Sets the dialog up for an effect, at its defaults, and shows it.
    void showFor(const EffectSpec& effect);

    // The effect's parameters as the sliders stand.
    EffectParams parameters() const;

    void setParameter(int group, int value);
    void resetParameter(int group);
    bool previewPending() const { return previewTimer_.isActive(); }

    static constexpr int PreviewDelay = 1000; // milliseconds

    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Group {
        QGroupBox* Box = nullptr;
        QSlider* Slider = nullptr;
        QSpinBox* Spin = nullptr;
        int Default = 0;
    };
    void sliderChanged(int group);

    std::array<Group, EffectParameterList::Capacity> groups_;
    EffectParameterList parameters_; // those of the effect shown
    QTimer previewTimer_;
    bool closing_ = false; // closed by its close button or by the editor, not cancelled
};

} // namespace qw
