#pragma once

#include "core/Canvas.h"
#include "core/DocumentRecord.h"
#include "core/PictureBitmap.h"

#include <QPointer>

#include <functional>

namespace qw {

class DocumentWindow;

// Whether a change becomes a step of the document's undo history.
enum class UndoStep { Take, None };

// The one door through which a document's picture, colour registers and
// changed flag are written. It opens on the state it finds, lets any number
// of live changes through (a stroke being drawn, the previews of an effect,
// registers being edited), and closes either with commit, which makes the
// whole visit one undo step, or with rollBack, which puts back exactly the
// picture, the registers and the changed flag it opened on. A scope that is
// neither committed nor rolled back rolls back when it goes.
//
// A scope meant to keep an undo step does not open (isOpen() is false, the
// user has been told why) when the document's history cannot keep one: no
// change is then made at all.
class ChangeScope {
public:
    ChangeScope(DocumentWindow& document, UndoStep undo);
    ChangeScope(ChangeScope&& other) noexcept;
    ChangeScope& operator=(ChangeScope&&) = delete;
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;
    ~ChangeScope();

    // A change made and shown at once: the document is marked changed and
    // everything that shows it is refreshed.
    void apply(const std::function<void(Canvas&)>& change);
    // The picture for a live change that repaints only what it touched (a
    // mouse move of a drawing tool); the caller refreshes the view. Only for
    // an open scope.
    Canvas canvas();
    // Back to the state the scope opened on, the scope staying open: each
    // preview of an effect starts from the picture before the first.
    void restart();

    // Keeps the changes as one undo step. False (after telling the user) when
    // no undo snapshot could be written; the changes are then rolled back.
    bool commit();
    void rollBack();
    // Closes the scope touching nothing: its document is going away.
    void release() { document_ = nullptr; }
    // Closed once committed or rolled back, and when its document is gone.
    bool isOpen() const { return !document_.isNull(); }

private:
    void restoreOpeningState();

    QPointer<DocumentWindow> document_;
    UndoStep undo_;
    PictureBitmap openingBitmap_;
    DocumentRecord openingRecord_; // its registers and changed flag are what a rollback restores
};

} // namespace qw
