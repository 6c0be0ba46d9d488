#pragma once

#include "ui/EditorState.h"

class QAction;
class QCursor;

namespace qw {

class UserPrompts;

// What the side windows and dialogs may ask of the editor. The main window
// implements it; the Tools and Palettes windows see only this, so they can
// be built and tested without the rest of the editor.
class EditorContext {
public:
    virtual EditorState& editor() = 0;
    virtual QAction* action(const char* name) const = 0;
    virtual UserPrompts& prompts() = 0;

    // The active document's record, or nullptr with no document open.
    virtual DocumentRecord* activeRecord() = 0;
    // The pointer shape over the active picture.
    virtual void setPictureCursor(const QCursor& cursor) = 0;
    // Takes the selection frame off the active picture.
    virtual void hideSelectionMarker() = 0;
    // Cut, Copy and Select None follow whether a selection exists.
    virtual void setSelectionCommandsEnabled(bool enabled) = 0;
    // The tool bar's layer drop-down shows a choice made elsewhere, without choosing again.
    virtual void showLayerChoice(int index) = 0;
    // Gives the keyboard to the active document window.
    virtual void focusActiveDocument() = 0;

protected:
    ~EditorContext() = default;
};

} // namespace qw
