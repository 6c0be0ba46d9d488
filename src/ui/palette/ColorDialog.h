#pragma once

#include "core/Color.h"

#include <QDialog>

#include <cstdint>
#include <functional>

namespace qw {

class CellSelectionFrame;
class ClickableImage;
class ColorValueGroup;

// The chooser of an Atari colour: the palette's even luminances by hue. Each
// click is handed on at once (ColorClicked), so that the picture shows the
// choice while the dialog is open.
class ColorDialog : public QDialog {
    Q_OBJECT

public:
    ColorDialog(const AtariColors& palette, std::uint8_t chosen, QWidget* parent);

    std::function<void(std::uint8_t)> ColorClicked;

    std::uint8_t ChosenColor() const { return chosen_; }

    // A click on the cell in column (luminance / 2), row (hue) of the chooser.
    void chooseCell(int column, int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const AtariColors& palette_;
    std::uint8_t chosen_;
    ClickableImage* grid_;
    CellSelectionFrame* frame_;
    ColorValueGroup* values_;
};

} // namespace qw
