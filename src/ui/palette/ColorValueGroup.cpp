#include "ui/palette/ColorValueGroup.h"

#include "palette/ColorRegisters.h"

#include <QFormLayout>
#include <QLabel>

namespace qw {

ColorValueGroup::ColorValueGroup(QWidget* parent) : QGroupBox("Color", parent)
{
    auto* layout = new QFormLayout(this);
    const auto addLine = [&](const char* caption, const char* name) {
        auto* value = new QLabel(this);
        value->setObjectName(name);
        value->setMinimumWidth(fontMetrics().horizontalAdvance("$FF0"));
        layout->addRow(caption, value);
        return value;
    };
    red_ = addLine("Red", "Red");
    green_ = addLine("Green", "Green");
    blue_ = addLine("Blue", "Blue");
    gtia_ = addLine("GTIA", "Gtia");
    gtiaHex_ = addLine("GTIA", "GtiaHex");
}

void ColorValueGroup::showValue(const AtariColors& palette, std::uint8_t value)
{
    const ColorValueTexts texts = DescribeColorValue(palette, value);
    red_->setText(texts.Red);
    green_->setText(texts.Green);
    blue_->setText(texts.Blue);
    gtia_->setText(texts.Gtia);
    gtiaHex_->setText(texts.GtiaHex);
}

} // namespace qw
