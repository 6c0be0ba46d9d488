#include "ui/palette/LineRegisterChange.h"

#include "core/LineRegisters.h"
#include "palette/ColorRegisters.h"
#include "ui/UserPrompts.h"

namespace qw {

bool MaySetOnEveryLine(UserPrompts& prompts, QWidget* parent, const DocumentRecord& doc, std::uint8_t slot)
{
    if (slot >= SecondTableSlot || !RegisterDiffersByLine(doc, slot))
        return true;
    // Colors1[1] is COLOR0 of the hardware.
    const QString name = QString("COLOR%1").arg(slot - FirstLineRegister);
    return prompts.askYesNo(
        parent, "Edit Palette",
        QString("%1 changes from line to line in this picture. Give it this one colour on every line?").arg(name));
}

void SetRegisterEverywhere(DocumentRecord& doc, std::uint8_t slot, std::uint8_t value)
{
    if (slot >= SecondTableSlot)
        RegisterAt(doc, slot) = value;
    else
        SetRegisterOnEveryLine(doc, slot, value);
}

} // namespace qw
