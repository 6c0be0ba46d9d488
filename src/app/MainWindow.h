#pragma once

#include "ui/EditorState.h"
#include "ui/UserPrompts.h"
#include "ui/document/DocumentHost.h"
#include "ui/DialogFolders.h"
#include "core/InterruptCleanup.h"

#include <QMainWindow>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QSpinBox;

namespace qw {

class DocumentWindow;
class EffectCommands;
struct PreparedDocument;
class PalettesWindow;
class PreviewWindow;
class RemapDialog;
class XexExport;
class ToolsWindow;

// The frame of the editor: the document windows, the menus, the tool bar,
// the status bar and the floating tool windows. It owns the editor's state
// and runs the file, view and window commands; picture commands go to the
// active document window.
class MainWindow : public QMainWindow, public DocumentHost {
    Q_OBJECT

public:
    static constexpr const char* Caption = "Atari Quiltwork v" QW_VERSION;
    // The filter that follows the tool-bar controls and the tool windows; it
    // goes first when the frame is destroyed.
    static constexpr const char* ToolControlsWatchName = "ToolControlsWatch";

    explicit MainWindow(const QString& programFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    EditorState& editor() override { return editor_; }
    QAction* action(const char* name) const override;
    QMdiArea* mdiArea() const { return mdiArea_; }
    QComboBox* layerBox() const { return layerBox_; }
    QComboBox* zoomBox() const { return zoomBox_; }
    QSpinBox* brushSize() const { return brushSize_; }
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString& text) override;

    PalettesWindow* palettesWindow() const { return palettes_; }
    PreviewWindow* previewWindow() const { return preview_; }
    ToolsWindow* toolsWindow() const { return tools_; }
    EffectCommands& effects() const { return *effects_; }
    // The floating tool windows: Palettes, Tools, Preview.
    QList<QWidget*> toolWindows() const;

    // The questions and messages to the user; tests put their own answers here.
    UserPrompts& prompts() override { return *prompts_; }
    void setPrompts(std::unique_ptr<UserPrompts> prompts);

    QString privateFolder() const override { return privateFolder_.path(); }

    DocumentWindow* activeDocumentWindow() const override;
    QList<DocumentWindow*> documentWindows() const;

    // Creates a document from a file, or a new picture when no file has that name.
    // A PC picture goes through the Remap Colors dialog first.
    void OpenDocument(const std::string& fileName);
    // The files named on the command line, one after the other; a name that
    // is no file is reported rather than made a new picture.
    void OpenFiles(const std::vector<std::string>& fileNames);

    void refreshActiveDocument() override;
    void refreshPalettes() override;
    void refreshPreview() override;
    void followPreviewFrame() override;
    void selectTool(Tool tool) override;
    void showZoom(int zoom) override;
    void activateDocument(DocumentWindow& document) override;

    void ShowInfo(const QString& text);

    // The screen rectangle the floating tool windows are kept in, and the
    // position a tool window of the given size may take when asked to move
    // to proposed.
    QRect Area() const override;
    QPoint AlignWindow(QPoint proposed, QSize size) const;

    void newPicture();
    void openFromDialog();
    void save();
    void saveAs();
    // Import: an indexed PC picture whose palette indices are the Atari data.
    void importIndexedPicture();
    // Export As: an Atari executable (made in the background), its assembler
    // source, or an indexed BMP, PNG or GIF.
    void exportAs();

    // The Grid command: every document window shows the grid from zoom 8 on
    // while it is checked.
    void applyGridChoice();
    // A choice in the zoom drop-down zooms the active document.
    void zoomChosen();

    bool saveAs(DocumentWindow& document) override;

    // Undo and Redo on the active document's own history.
    void undo();
    void redo();
    // Undo and Redo enabled as the active document's history allows.
    void updateUndoCommands() override;

    // The brush-size and layer controls of the tool bar: each hands the
    // keyboard back to the picture and reselects the document's tool.
    void brushSizeChosen();
    void layerChosen();
    // What the side windows ask of the editor.
    DocumentRecord* activeRecord() override;
    void setPictureCursor(const QCursor& cursor) override;
    void hideSelectionMarker() override;
    void setSelectionCommandsEnabled(bool enabled) override;
    void showLayerChoice(int index) override;
    void focusActiveDocument() override;
    // The Palette Options dialog; the open picture shows its outcome.
    void showPaletteOptions();
    // Changes the active picture's colour registers; Cancel puts every one back.
    void editPalette();

Q_SIGNALS:
    // The active document or what it shows changed: the tool windows follow.
    void activeDocumentChanged();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Files dropped on the window open as File > Open opens them.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void connectCommands();
    void connectViewCommands();
    void connectToolControls();
    void connectPaletteCommands();
    void connectEditCommands();
    void alignToolWindow(QWidget* window);
    QSize sizingFrame() const;
    void setDocumentCommandsEnabled(bool enabled);
    // Paste is offered while a document is open and the clipboard holds a picture.
    void updatePasteCommand(bool documentOpen);
    void placeToolWindows();
    // A tool window's frame on the screen, also before it is framed.
    QRect expectedFrame(const QWidget& window) const;
    void moveFrameTo(QWidget& window, QPoint topLeft);
    void keepClearOfPalettes();
    // Moves a new document window right of the tool windows that would cover it.
    void placeClearOfToolWindows(QMdiSubWindow* document);
    void documentActivated(QMdiSubWindow* window);
    void documentClosed(DocumentWindow* window);
    void reportOpenFailure(const PreparedDocument& failure);
    // The window steps of opening: a document window for a prepared record,
    // or the message that says why there is none (and nullptr).
    DocumentWindow* openPrepared(const PreparedDocument& prepared);
    void OpenPcPicture(const std::string& fileName);
    void startExecutableExport(DocumentWindow& window, const QString& target);
    void reportExportFailure(const QString& failure);
    void fillWindowMenu();
    // The file a write goes to, asked with askName (given the name to
    // propose) until the user names one that may be written: none of the
    // files targetsOf says it writes exists, or it is the document's own file
    // (ownFile: the file the user is saving), or the user lets the others be
    // replaced; No to that question goes back to the dialog. Empty when the
    // dialog is cancelled.
    QString askWriteTarget(const QString& caption, const std::string& ownFile, const QString& proposedName,
                           const std::function<QString(const QString&)>& askName,
                           const std::function<std::vector<std::string>(const std::string&)>& targetsOf);

    EditorState editor_;
    QTemporaryDir privateFolder_;
    // An editor ended by a signal leaves no empty private folder behind.
    InterruptCleanup privateFolderCleanup_{InterruptCleanup::Kind::Folder, privateFolder_.path().toStdString()};
    std::unique_ptr<UserPrompts> prompts_;
    std::map<std::string, QAction*> actions_;
    QMdiArea* mdiArea_ = nullptr;
    QSpinBox* brushSize_ = nullptr;
    QComboBox* layerBox_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QList<QWidget*> documentControls_; // tool-bar controls enabled only with a document
    QLabel* panels_[3] = {};
    PalettesWindow* palettes_ = nullptr;
    PreviewWindow* preview_ = nullptr;
    ToolsWindow* tools_ = nullptr;
    RemapDialog* remap_ = nullptr;
    EffectCommands* effects_ = nullptr;
    XexExport* xex_ = nullptr; // the executable export, while and after it runs
    DialogFolders folders_{DialogFolders::StartFolder()};
};

} // namespace qw
