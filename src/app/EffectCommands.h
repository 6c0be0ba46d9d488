#pragma once

#include "core/PictureBitmap.h"

#include <QObject>
#include <QPointer>

class QAction;

namespace qw {

class DocumentWindow;
class EffectParameterDialog;
class MainWindow;
struct EffectSpec;

// The Effects menu, the Image menu's flips and rotations, and Repeat. The
// commands reach the active document window as the key #0 with their code,
// as the edit commands do; its FX runs the effect. This object keeps what
// lives between effect commands: the parameter dialog, the picture its
// previews start from, and whether the next command asks for parameters.
class EffectCommands : public QObject {
public:
    explicit EffectCommands(MainWindow& main);

    // Connects the actions of every effect and of Repeat.
    void connectActions();

    // An effect command: Repeat is shown and named after it, and the active
    // document runs it.
    void fxExecute(const QAction& command);
    // The last effect again, with the parameters the dialog holds, without it.
    void fxRepeatExecute();

    // Whether an effect with parameters shows the dialog (not while Repeat runs).
    bool askParameters() const { return askParameters_; }
    EffectParameterDialog& dialog() { return *dialog_; }

    // Shows the dialog for an effect about to run on a document; each preview
    // starts from the picture as it is now.
    void openDialog(const EffectSpec& effect, DocumentWindow& document);

    // The previews belong to one document: the dialog closes when another one
    // becomes active or its document closes.
    void documentActivated(const DocumentWindow* document);
    void documentClosed(const DocumentWindow* document);

private:
    void preview();

    MainWindow& main_;
    EffectParameterDialog* dialog_;
    bool askParameters_ = true;
    PictureBitmap backup_;
    QPointer<DocumentWindow> target_;
};

} // namespace qw
