#pragma once

#include "palette/AtariPalette.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace qw {

class UserPrompts;

// Palette Options: chooses between an external palette file and the
// built-in table adjusted by black level, white level and saturation. OK
// takes the previewed palette into use and keeps the choice in the settings;
// Cancel leaves the palette in use as it was.
class PaletteOptionsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* FileFilter = "Atari palette files (*.act)|*.act";

    PaletteOptionsDialog(Palette& palette, PaletteSettings& settings, UserPrompts& prompts, QWidget* parent = nullptr);

    QImage previewImage() const { return preview_; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum Level { BlackLevel, WhiteLevel, Saturation, ColorShift };

    // Recomputes the working palette from the stored file and, when the
    // adjustment is ticked, the current levels; then shows it.
    void UpdatePalettePreview();
    void drawPreview();
    void browse();

    Palette& palette_;
    PaletteSettings& settings_;
    UserPrompts& prompts_;
    std::array<QSpinBox*, 4> levels_{};
    QLabel* previewLabel_ = nullptr;
    QImage preview_;
    QLineEdit* path_ = nullptr;
    QCheckBox* apply_ = nullptr;
    std::string pathBeforeShowing_; // what Cancel puts back
};

} // namespace qw
