#include "core/LineRegisters.h"

#include <algorithm>

namespace qw {

bool RegisterDiffersByLine(const DocumentRecord& doc, int entry)
{
    if (!HasLineTable(doc, entry))
        return false;
    const auto table = doc.LineRegisters.begin() + entry * LineTableEntries;
    const int shown = std::clamp(doc.Height, 1, LineTableEntries);
    return std::any_of(table + 1, table + shown, [&](std::uint8_t value) { return value != table[0]; });
}

void SetRegisterOnEveryLine(DocumentRecord& doc, int entry, std::uint8_t value)
{
    doc.Colors1[static_cast<std::size_t>(entry & 15)] = value;
    if (HasLineTable(doc, entry))
        std::fill_n(doc.LineRegisters.begin() + entry * LineTableEntries, LineTableEntries, value);
}

} // namespace qw
