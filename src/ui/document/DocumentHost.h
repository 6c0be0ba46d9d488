#pragma once

#include "edit/ToolState.h"
#include "ui/EditorContext.h"

#include <QRect>
#include <QString>

namespace qw {

class DocumentWindow;

// What a document window and its view ask of the editor around them, beyond
// what every side window may. The main window implements it, so a document
// never reaches the frame's menus, tool bar or other windows directly.
class DocumentHost : public EditorContext {
public:
    virtual DocumentWindow* activeDocumentWindow() const = 0;
    // Refreshes everything that depends on the active document: status line,
    // colour grid, tool windows and Preview.
    virtual void refreshActiveDocument() = 0;
    // The Palettes window shows the colours chosen; the Preview the picture
    // and where the view stands in it.
    virtual void refreshPalettes() = 0;
    virtual void refreshPreview() = 0;
    virtual void followPreviewFrame() = 0;

    // Chooses a tool as its button in the Tools window does.
    virtual void selectTool(Tool tool) = 0;
    // Undo and Redo follow the active document's history.
    virtual void updateUndoCommands() = 0;
    // The tool bar's zoom list shows a document's zoom, without zooming.
    virtual void showZoom(int zoom) = 0;
    // A panel of the status bar.
    virtual void setStatusText(int panel, const QString& text) = 0;

    // The screen rectangle the floating windows are kept in.
    virtual QRect Area() const = 0;
    // The private folder of this run for scratch files (undo snapshots).
    virtual QString privateFolder() const = 0;

    // Brings a document to the front, as a click on its window does.
    virtual void activateDocument(DocumentWindow& document) = 0;
    // Save As for a document; false when no file was written.
    virtual bool saveAs(DocumentWindow& document) = 0;

protected:
    ~DocumentHost() = default;
};

} // namespace qw
