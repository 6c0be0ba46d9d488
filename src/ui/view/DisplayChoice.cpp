#include "ui/view/DisplayChoice.h"

#include "ui/EditorContext.h"

#include <QAction>

namespace qw {

const char* DisplayCommand(Display display)
{
    switch (display) {
    case Display::Machine: return "ViewDisplayMachine";
    case Display::Pal: return "ViewDisplayPal";
    case Display::Blend: break;
    }
    return "ViewDisplayBlend";
}

Display ChosenDisplay(const EditorContext& context)
{
    for (const Display display : AllDisplays) {
        const QAction* command = context.action(DisplayCommand(display));
        if (command != nullptr && command->isChecked())
            return display;
    }
    return Display::Blend;
}

} // namespace qw
