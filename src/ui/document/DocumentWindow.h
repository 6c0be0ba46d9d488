#pragma once

#include "document/UndoHistory.h"
#include "core/Canvas.h"
#include "core/PictureBitmap.h"
#include "edit/PictureTools.h"
#include "edit/Selection.h"

#include <QWidget>

#include <functional>

namespace qw {

class MainWindow;
class PictureView;
struct EffectSpec;
struct DocumentRecord;

// The window of one document: it owns the picture bitmap, shows it through
// its view and is the one dispatcher of the picture commands (FormKeyPress).
class DocumentWindow : public QWidget {
    Q_OBJECT

public:
    DocumentWindow(MainWindow& main, int tag, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // Index of the document's record.
    int Tag() const { return tag_; }
    DocumentRecord& record() const;
    PictureBitmap& bitmap() { return bitmap_; }

    // This document's picture for one change or one look; not to be kept.
    Canvas canvas();
    PictureView* view() const { return view_; }
    MainWindow& mainWindow() const { return main_; }

    // The key handler every picture command, key and zoom request goes through.
    void FormKeyPress(QChar key);

    // Shows the document's zoom in the main window's zoom list.
    void showZoomInToolBar();

    // Makes the window just large enough for the picture when it fits.
    void fitWindowToPicture();

    void hideMarker();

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

    // The one way the picture or its colours change: an undo snapshot, the
    // change, then the document marked modified and the status line, the
    // tool windows, the Preview and the view refreshed, always in that order.
    // False (after telling the user) when no snapshot could be taken; the
    // change is then not made.
    bool applyChange(const std::function<void(Canvas&)>& change);

    // Undo and Redo: a step through the history, refreshed as a change is.
    using HistoryMove = UndoHistory::Step (UndoHistory::*)(PictureBitmap&, DocumentRecord&);
    void moveInHistory(HistoryMove move);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void zoom(QChar key);
    QPoint picturePositionAt(QPoint pointer) const;
    // One gesture of the current tool, at picture positions: the press, and
    // the end with a click when the button came up over the picture.
    void pressAt(QPoint at);
    void releaseAt(QPoint at, bool click);

    // The menu commands (key #0) by the code in CommandCode.
    void runCommand();
    void chooseTool(Tool tool);
    void selectAll();
    void copyToClipboard(bool cut);
    void pasteFromClipboard();
    // Delete, Flip and Mirror: with nothing framed they act on the whole
    // picture, which they select as Select All does, tool included.
    void changeSelection(const std::function<void(Canvas&)>& change);
    void pickColorAtPointer();
    // An effect on the selection, or on the whole picture, which it selects.
    void FX(const EffectSpec& effect);
    bool SaveUndo();
    void refreshAfterChange();

    MainWindow& main_;
    int tag_;
    PictureBitmap bitmap_;
    PictureView* view_ = nullptr;
    UndoHistory undo_;
    Selection selection_;
    PictureTools tools_;
};

} // namespace qw
