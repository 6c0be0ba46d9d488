#pragma once

#include "core/Color.h"

#include <QGroupBox>

#include <cstdint>

class QLabel;

namespace qw {

// The "Color" group of the colour dialogs: the red, green and blue of an
// Atari colour value, and the value itself in decimal and hexadecimal.
class ColorValueGroup : public QGroupBox {
public:
    explicit ColorValueGroup(QWidget* parent);

    void showValue(const AtariColors& palette, std::uint8_t value);

private:
    QLabel* red_;
    QLabel* green_;
    QLabel* blue_;
    QLabel* gtia_;
    QLabel* gtiaHex_;
};

} // namespace qw
