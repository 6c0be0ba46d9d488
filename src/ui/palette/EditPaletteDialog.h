#pragma once

#include "core/Color.h"
#include "core/ColorGrid.h"
#include "core/DocumentRecord.h"
#include "palette/ColorRegisters.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QFrame;

namespace qw {

class CellSelectionFrame;
class ClickableImage;
class ColorValueGroup;

// The registers of the active picture as strips of cells: a click selects a
// register and shows its value, a double-click opens the Color dialog on it.
// Every change is handed on at once (RegisterChosen), so that the picture
// shows it while the dialogs are open. The dialog is modal, so the record it
// edits stays where it is.
class EditPaletteDialog : public QDialog {
    Q_OBJECT

public:
    EditPaletteDialog(const DocumentRecord& doc, const AtariColors& palette, const ColorGrid& grid, QWidget* parent);

    // A register takes a new value (slot as RegisterAt counts them): the
    // editor changes the picture's register and draws the picture and its
    // colour grid again. The dialog shows the record as it then is.
    std::function<void(std::uint8_t slot, std::uint8_t value)> RegisterChosen;
    // Asked before the Color dialog opens on a register: false leaves the
    // register alone (the user keeps a register that differs by line).
    std::function<bool(std::uint8_t slot)> MayChangeRegister;
    // The Color dialog was cancelled: the register goes back to its value when
    // the dialog opened (with an even luminance), on the lines it had then.
    std::function<void(std::uint8_t slot, std::uint8_t value)> RegisterRestored;

    // A click on register n of the first (Colors1) or second (Colors2) strip.
    void selectFirstRegister(int n);
    void selectSecondRegister(int n);
    // A double-click on a register: the Color dialog changes it. A register
    // the strips do not offer is left alone.
    void EditRegister(std::uint8_t slot);

    // The register the frame is on, as the Color dialog names it.
    std::uint8_t selectedSlot() const { return selected_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool offers(std::uint8_t slot) const;
    void selectSlot(std::uint8_t slot);
    void redraw();

    const DocumentRecord& doc_;
    const AtariColors& palette_;
    const ColorGrid& grid_;
    const RegisterStrips strips_;
    std::uint8_t selected_ = 0;

    ClickableImage* firstStrip_ = nullptr;
    ClickableImage* secondStrip_ = nullptr;
    ClickableImage* cells_ = nullptr;
    QFrame* cellsFrame_ = nullptr;
    CellSelectionFrame* frame_ = nullptr;
    ColorValueGroup* values_ = nullptr;
};

} // namespace qw
