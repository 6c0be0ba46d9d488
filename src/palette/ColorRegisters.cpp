/*
 * Maps a document's picture type to the register strips Edit Palette shows, resolves a slot number
 * to a Colors1 or Colors2 entry, and formats a colour value as text.
 */
#include "palette/ColorRegisters.h"

namespace qw {

RegisterStrips RegisterStripsOf(const DocumentRecord& doc)
{
    RegisterStrips strips;
    switch (doc.Type) {
    case PictureType::Gr9: strips.First = 1; break;
    case PictureType::Rip:
    case PictureType::G10: strips.First = 9; break;
    default: strips.First = 4; break;
    }
    if (doc.Type == PictureType::Raw || doc.Type == PictureType::Mcp)
        strips.Second = doc.ColorCount / 4;
    strips.ShowsGrid = doc.Type != PictureType::Mic && doc.Type != PictureType::G10;
    strips.FirstChoosable = doc.Type == PictureType::Cin ? 1 : 0;
    return strips;
}

std::uint8_t& RegisterAt(DocumentRecord& doc, std::uint8_t slot)
{
    // The & 15 keeps the index in 0..15: slot 130 is Colors2[2], slot 20 is Colors1[4].
    return slot >= SecondTableSlot ? doc.Colors2[(slot - SecondTableSlot) & 15] : doc.Colors1[slot & 15];
}

std::uint8_t RegisterAt(const DocumentRecord& doc, std::uint8_t slot)
{
    return slot >= SecondTableSlot ? doc.Colors2[(slot - SecondTableSlot) & 15] : doc.Colors1[slot & 15];
}

ColorValueTexts DescribeColorValue(const AtariColors& palette, std::uint8_t value)
{
    const Color color = palette[value];
    // Two hex digits, zero-padded and upper-cased: 148 gives "$94", 10 gives "$0A".
    return {QString::number(RedOf(color)), QString::number(GreenOf(color)), QString::number(BlueOf(color)),
            QString::number(value), QString("$%1").arg(value, 2, 16, QChar('0')).toUpper()};
}

} // namespace qw
