#include "palette/ColorRegisters.h"

namespace qw {

RegisterStrips RegisterStripsOf(const DocumentRecord& doc)
{
    RegisterStrips strips;
    switch (doc.type()) {
    case gr9: strips.First = 1; break;
    case rip:
    case g10: strips.First = 9; break;
    default: strips.First = 4; break;
    }
    if (doc.type() == raw || doc.type() == mcp)
        strips.Second = doc.ColorCount / 4;
    strips.ShowsGrid = doc.type() != mic && doc.type() != g10;
    strips.FirstChoosable = doc.type() == cin ? 1 : 0;
    return strips;
}

std::uint8_t& RegisterAt(DocumentRecord& doc, std::uint8_t slot)
{
    return slot >= SecondTableSlot ? doc.Colors2[(slot - SecondTableSlot) & 15] : doc.Colors1[slot & 15];
}

ColorValueTexts DescribeColorValue(const AtariColors& palette, std::uint8_t value)
{
    const Color color = palette[value];
    return {QString::number(RedOf(color)), QString::number(GreenOf(color)), QString::number(BlueOf(color)),
            QString::number(value), QString("$%1").arg(value, 2, 16, QChar('0')).toUpper()};
}

} // namespace qw
