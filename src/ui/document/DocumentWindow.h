#pragma once

#include "core/Canvas.h"
#include "core/DisplayCache.h"
#include "core/PictureBitmap.h"
#include "document/UndoHistory.h"
#include "edit/EditCommand.h"
#include "edit/PictureTools.h"
#include "edit/Selection.h"
#include "ui/document/ChangeScope.h"
#include "ui/UserPrompts.h"
#include "ui/view/ZoomGeometry.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace qw {

class DocumentHost;
class PictureView;
struct EffectSpec;
struct EffectParams;
struct DocumentRecord;
struct PreparedDocument;

// The window of one document: it owns the picture bitmap, shows it through
// its view and runs the picture commands on it. Every change of its picture,
// registers or changed flag goes through a ChangeScope it opens.
class DocumentWindow : public QWidget {
    Q_OBJECT

public:
    DocumentWindow(DocumentHost& host, int recordIndex, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // The index of the document's record in the session's table.
    int recordIndex() const { return recordIndex_; }
    DocumentRecord& record() const;
    const PictureBitmap& bitmap() const { return bitmap_; }
    // The picture as View > Display shows it, drawn again from the bitmap
    // whenever the picture, its registers or the palette changed: the bitmap
    // itself for the blend.
    const PictureBitmap& shownPicture();

    // This document's picture for a look (saving, exporting, the dropper);
    // changes go through beginChange.
    Canvas canvas();
    PictureView* view() const { return view_; }
    DocumentHost& host() const { return host_; }

    // The door for changes: open it, change, then commit or roll back.
    ChangeScope beginChange(UndoStep undo = UndoStep::Take);
    // A change that is one undo step of its own: false (after telling the
    // user) when no undo snapshot could be taken; the change is then undone.
    bool applyChange(const std::function<void(Canvas&)>& change);

    // The commands of the Edit and Image menus.
    void run(EditCommand command);
    // An effect on the selection, or on the whole picture, which it selects:
    // as an undo step of its own, or as the latest preview within a scope
    // left open while its parameters are chosen.
    void runEffect(const EffectSpec& effect, const EffectParams& params);
    void runEffect(const EffectSpec& effect, const EffectParams& params, ChangeScope& scope);
    // The zoom list's choice, and a step of the wheel or the '+' and '-' keys.
    void zoomTo(int zoom);
    void zoomBy(ZoomStep step);

    // The steps of opening once the window exists: the picture filled and,
    // for a file, rendered from what its reader read.
    void finishOpening(const PreparedDocument& prepared);
    // Makes this the session's active document, its colour grid built from
    // the registers of the line the pointer was last on.
    void makeActive();
    // The pointer is on a line of the picture: where the picture's registers
    // differ by line, the colour grid and the Palettes window show that line's.
    void followRegisterLine(int line);

    // Shows the document's zoom in the tool bar's zoom list.
    void showZoomInToolBar();
    // Makes the window just large enough for the picture when it fits.
    void fitWindowToPicture();
    void hideMarker();
    // The picture drawn again from its pixel values, with the current
    // registers and palette: after a palette change it is no picture change.
    void rerender();

    // The selection and the tools that draw on this picture.
    Selection& selection() { return selection_; }
    PictureTools& tools() { return tools_; }
    // Ends the selection and drops a floating paste; Cut, Copy and Select
    // None have nothing left to act on.
    void endSelection();

    // The picture column and row of the pointer's last move: where Paste,
    // Space and Enter act.
    QPoint mousePos() const;

    // The left mouse button and the pointer on the picture area, in the
    // view's viewport coordinates.
    void pictureMousePress(QPoint pointer);
    void pictureMouseMove(QPoint pointer);
    void pictureMouseRelease(QPoint pointer);

    // The document's own undo history, so that undo never crosses documents.
    UndoHistory& undo() { return undo_; }
    bool canUndo() const { return undo_.canUndo(); }
    bool canRedo() const { return undo_.canRedo(); }
    // Undo and Redo: a step through the history, refreshed as a change is.
    using HistoryMove = UndoHistory::Step (UndoHistory::*)(PictureBitmap&, DocumentRecord&);
    void moveInHistory(HistoryMove move);

    // The picture now matches a file just written.
    void markSaved();
    // The picture is work no file holds yet (a conversion of a PC picture):
    // closing it asks first.
    void markUnsaved();
    // The window's title: the document's file name without its folder.
    void showFileName();

    // Before the window closes: asks whether to save the changes, if there
    // are any, and saves them on Yes. True when the window may close
    // (nothing changed, No, or a file now holds the picture); the answer
    // stands for the window's next close, unless forgetSettlement() drops it
    // because the program did not quit after all.
    bool settleChanges();
    // The same while the program closes with other changed documents still
    // to ask about: the question also offers "Save All" and "Discard All",
    // and forTheRest carries such an answer to the next documents, which
    // then are not asked.
    bool settleChanges(bool othersToAsk, std::optional<UserPrompts::Answer>& forTheRest);
    void forgetSettlement() { settled_ = false; }

    // The changed marker ([*]) of the window's title follows the record.
    void showModified();

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class ChangeScope;

    // What the open ChangeScope uses: the refresh after a change, and the
    // undo step of the state it opened on.
    // Whether the history can keep a step; tells the user when not.
    bool canKeepUndoSteps();
    void showChange();
    bool keepUndoStep(const PictureBitmap& bitmap, const DocumentRecord& record);

    QPoint picturePositionAt(QPoint pointer) const;
    // One gesture of the current tool, at picture positions: the press, and
    // the end with a click when the button came up over the picture.
    void pressAt(QPoint at);
    void releaseAt(QPoint at, bool click);
    // Space: a click at the pointer, without the mouse.
    void clickAtPointer();

    void selectAll();
    void copyToClipboard(bool cut);
    void pasteFromClipboard();
    // Delete, Flip and Mirror: with nothing framed they act on the whole
    // picture, which they select as Select All does, tool included.
    void changeSelection(const std::function<void(Canvas&)>& change);
    void pickColorAtPointer();

    DocumentHost& host_;
    int recordIndex_;
    int registerLine_ = 0; // the line whose registers the colour grid shows
    PictureBitmap bitmap_;
    DisplayCache shown_; // the picture in another display than the blend
    PictureView* view_ = nullptr;
    UndoHistory undo_;
    Selection selection_;
    PictureTools tools_;
    // The stroke being drawn, from the press to the release.
    std::optional<ChangeScope> gesture_;
    bool settled_ = false; // the changes were settled for this close
};

} // namespace qw
