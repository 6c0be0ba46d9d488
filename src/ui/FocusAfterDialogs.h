#pragma once

#include <QObject>

namespace qw {

class EditorContext;

// Gives the keyboard back to the editor when a modal dialog or message box
// closes and no window has taken it. A window manager does this itself;
// on a bare X server nobody does, and the editor ignored its shortcuts until
// the user clicked into it.
class FocusAfterDialogs : public QObject {
    Q_OBJECT

public:
    // Watches every dialog of the application on behalf of editor.
    FocusAfterDialogs(EditorContext& editor, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void returnFocusIfLost();

    EditorContext& editor_;
};

} // namespace qw
