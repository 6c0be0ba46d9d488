#pragma once

#include "core/DocumentRecord.h"

#include <cstdint>

namespace qw {

// A CIN file ends with four register tables of 256 entries: COLBAK, COLOR0,
// COLOR1 and COLOR2, entry y for line y (lines 192 to 255 are not shown). A
// picture keeps them in DocumentRecord::LineRegisters, table t from byte
// t * 256, and shows on each line COLOR0..COLOR2 of that line in place of
// Colors1[1..3]. COLBAK is only kept for the file: a CIN picture shows it
// black, since its hue layer takes its luminance from it.
inline constexpr int LineTableEntries = 256;
inline constexpr int LineTableCount = 4;
inline constexpr int LineTablesBytes = LineTableEntries * LineTableCount;
inline constexpr int FirstLineRegister = 1; // COLOR0, in Colors1[1]

// Whether line-by-line registers stand in for Colors1[entry].
inline bool HasLineTable(const DocumentRecord& doc, int entry)
{
    return entry >= FirstLineRegister && entry < LineTableCount &&
           doc.LineRegisters.size() == static_cast<std::size_t>(LineTablesBytes);
}

// The value register Colors1[entry] has on a line of the picture.
inline std::uint8_t RegisterOnLine(const DocumentRecord& doc, int entry, int line)
{
    if (!HasLineTable(doc, entry) || line < 0 || line >= LineTableEntries)
        return doc.Colors1[static_cast<std::size_t>(entry & 15)];
    return doc.LineRegisters[static_cast<std::size_t>(entry * LineTableEntries + line)];
}

// Whether the picture's lines show register Colors1[entry] with more than
// one value: a change of that register for the whole picture loses colours.
bool RegisterDiffersByLine(const DocumentRecord& doc, int entry);

// Gives register Colors1[entry] one value on every line, as Edit Palette, the
// Color dialog and a remap change a register.
void SetRegisterOnEveryLine(DocumentRecord& doc, int entry, std::uint8_t value);

} // namespace qw
