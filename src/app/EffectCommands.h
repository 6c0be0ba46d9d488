#pragma once

#include "ui/document/ChangeScope.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QAction;

namespace qw {

class DocumentWindow;
class EffectParameterDialog;
class MainWindow;
struct EffectSpec;

// The Effects menu, the Image menu's flips and rotations, and Repeat. Each
// command runs its effect on the active document; an effect with parameters
// first opens the parameter dialog, whose previews all happen within one
// change scope of the document, kept as one undo step when the dialog closes.
class EffectCommands : public QObject {
public:
    explicit EffectCommands(MainWindow& main);

    // Connects the actions of every effect and of Repeat.
    void connectActions();

    // An effect command: Repeat is shown and named after it, and the active
    // document runs it.
    void run(const EffectSpec& effect);
    // The last effect again, with the parameters the dialog holds, without it.
    void repeat();
    // With no document left, Repeat has nothing to repeat.
    void forgetLastEffect() { last_ = nullptr; }

    EffectParameterDialog& dialog() { return *dialog_; }

    // The previews belong to one document: the dialog closes when another one
    // becomes active or its document closes.
    void documentActivated(const DocumentWindow* document);
    void documentClosed(const DocumentWindow* document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runOn(DocumentWindow& window, const EffectSpec& effect, bool askParameters);
    void preview();
    // The dialog closed: the last preview stays, as one undo step.
    void keepPreview();
    // Cancel: the picture goes back to before the dialog, no undo step.
    void dropPreviews();

    MainWindow& main_;
    EffectParameterDialog* dialog_;
    const EffectSpec* last_ = nullptr; // what Repeat runs
    QPointer<DocumentWindow> target_;   // the document the dialog previews on
    std::optional<ChangeScope> previews_;
};

} // namespace qw
