#include "support/GuiTest.h"
#include "support/PixelValues.h"

#include "ui/document/DocumentWindow.h"
#include "ui/view/PreviewWindow.h"
#include "core/PixelModel.h"
#include "edit/ToolState.h"
#include "ui/edit/ToolsWindow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

bool MenuVisible(MainWindow& window, const char* name)
{
    return window.menuBar()->findChild<QMenu*>(name)->menuAction()->isVisible();
}

// What exists only while a document is open, all of it on or all of it off.
void ExpectDocumentCommands(MainWindow& window, bool available)
{
    for (const char* name : {"FileSave", "FileSaveAs", "FileExportAs", "ViewGrid"})
        EXPECT_EQ(window.action(name)->isEnabled(), available) << name;
    for (const char* menu : {"EditMenu", "ImageMenu", "EffectsMenu"})
        EXPECT_EQ(MenuVisible(window, menu), available) << menu;
    EXPECT_EQ(window.menuBar()->findChild<QMenu*>("ToolbarsMenu")->isEnabled(), available);
    EXPECT_EQ(window.brushSize()->isEnabled(), available);
    EXPECT_EQ(window.zoomBox()->isEnabled(), available);
    // Undo and Redo wait for a change; the selection commands for a selection.
    for (const char* name : {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditSelectNone"})
        EXPECT_FALSE(window.action(name)->isEnabled()) << name;
    // Commands that need no document stay available throughout.
    for (const char* name : {"FileNew", "FileOpen", "FileImport", "FileExit", "ViewPaletteOptions"})
        EXPECT_TRUE(window.action(name)->isEnabled()) << name;
}

TEST(MainWindow, StartsWithoutDocumentsAndMakesANewOne)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    EXPECT_EQ(window.windowTitle(), "Atari Quiltwork v" QW_VERSION);
    EXPECT_FALSE(window.action("FileSave")->isEnabled());

    window.OpenDocument("image0");
    ASSERT_NE(window.activeDocumentWindow(), nullptr);
    EXPECT_EQ(ShownTitle(window.mdiArea()->activeSubWindow()), "image0");
    EXPECT_EQ(window.statusText(2), "Image: 160 x 192 x 64 --- CIN");
    EXPECT_TRUE(window.action("FileSave")->isEnabled());
}

TEST(MainWindow, DocumentCommandsFollowTheFirstAndTheLastDocument)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    {
        SCOPED_TRACE("no document yet");
        ExpectDocumentCommands(window, false);
    }
    editor.newPicture(PictureType::Mic);
    editor.newPicture(PictureType::Raw);
    {
        SCOPED_TRACE("two documents");
        ExpectDocumentCommands(window, true);
    }
    window.setStatusText(1, "12,34");

    window.action("FileClose")->trigger();
    Settle();
    ASSERT_EQ(window.documentWindows().size(), 1);
    {
        SCOPED_TRACE("one document left");
        ExpectDocumentCommands(window, true);
    }

    window.action("FileClose")->trigger();
    Settle();
    ASSERT_TRUE(window.documentWindows().isEmpty());
    {
        SCOPED_TRACE("the last one closed");
        ExpectDocumentCommands(window, false);
    }
    EXPECT_EQ(window.statusText(1), "");
    EXPECT_EQ(window.statusText(2), "");
    EXPECT_FALSE(window.action("fxRepeat")->isVisible());
    EXPECT_EQ(window.editor().Core.ActiveDocument, -1);
}

TEST(MainWindow, CtrlSSavesOnlyWithADocument)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    PressKeys(&window, QKeySequence("Ctrl+S"));
    EXPECT_EQ(editor.prompts->LastSaveFilter, "") << "no document, yet the save dialog was shown";

    editor.newPicture(PictureType::Mic);
    PressKeys(&window, QKeySequence("Ctrl+S"));
    EXPECT_EQ(editor.prompts->LastSaveFilter, "MIC Micropaint (*.mic)|*.mic");
}

TEST(MainWindow, InformationCountsTheColoursOfAFreshPicture)
{
    EditorFixture editor;
    editor.newPicture(PictureType::Cin);
    editor.window->action("ImageInformation")->trigger();
    ASSERT_EQ(editor.prompts->Informations.size(), 1);
    EXPECT_EQ(editor.prompts->Informations.front(), "The number of unique colors used in this image is 1.");
}

// ---- Undo and Redo ------------------------------------------------------------

// The value of a pixel of MIC colour 3.
constexpr std::uint8_t MicColour3 = 0x30;

// A change as a drawing tool makes it: a pixel of colour 3 at a picture
// column of the active MIC document.
void Stroke(MainWindow& window, int column, int row)
{
    PickCell(window.editor().Core, 3, 0);
    ASSERT_TRUE(window.activeDocumentWindow()->applyChange([&](Canvas& canvas) { PlotPixel(canvas, column, row); }));
}

bool UndoEnabled(MainWindow& window) { return window.action("EditUndo")->isEnabled(); }
bool RedoEnabled(MainWindow& window) { return window.action("EditRedo")->isEnabled(); }

TEST(MainWindowUndo, CtrlZAndCtrlShiftZStepThroughTheActiveDocument)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = editor.newPicture(PictureType::Mic);
    EXPECT_FALSE(UndoEnabled(window));
    EXPECT_FALSE(RedoEnabled(window));

    Stroke(window, 10, 20);
    ASSERT_EQ(ValueAt(document->bitmap(), 10, 20), MicColour3);
    EXPECT_TRUE(UndoEnabled(window));
    EXPECT_FALSE(RedoEnabled(window));

    document->record().Modified = false; // as after a save
    int refreshed = 0;
    QObject::connect(&window, &MainWindow::activeDocumentChanged, [&refreshed] { ++refreshed; });
    PressKeys(&window, QKeySequence("Ctrl+Z"));
    EXPECT_EQ(ValueAt(document->bitmap(), 10, 20), 0);
    EXPECT_TRUE(document->record().Modified) << "the undone picture differs from the saved one";
    EXPECT_FALSE(UndoEnabled(window));
    EXPECT_TRUE(RedoEnabled(window));
    EXPECT_GE(refreshed, 1) << "the Preview was not told";

    PressKeys(&window, QKeySequence("Ctrl+Shift+Z"));
    EXPECT_EQ(ValueAt(document->bitmap(), 10, 20), MicColour3);
    EXPECT_TRUE(UndoEnabled(window));
    EXPECT_FALSE(RedoEnabled(window));
    EXPECT_TRUE(editor.prompts->Errors.isEmpty());
}

TEST(MainWindowChange, MarksTheDocumentAndRefreshesEverythingThatShowsIt)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = editor.newPicture(PictureType::Mic);
    window.setStatusText(2, "");
    Stroke(window, 5, 7);

    EXPECT_TRUE(document->record().Modified);
    EXPECT_TRUE(UndoEnabled(window));
    EXPECT_EQ(window.statusText(2), "Image: 160 x 192 x 4 --- MIC");
    const Color shown = window.editor().Core.Grid.CellColors[3];
    EXPECT_EQ(window.previewWindow()->activeArea().pixelColor(10, 7), QColor(RedOf(shown), GreenOf(shown), BlueOf(shown)))
        << "the Preview shows the new pixel";
}

TEST(MainWindowUndo, RestoresTheColourTablesAndTheColourGrid)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    editor.newPicture(PictureType::Mic);
    AppState& core = window.editor().Core;
    const auto colors = core.active().Colors1;
    ASSERT_TRUE(window.activeDocumentWindow()->applyChange([](Canvas& canvas) { canvas.Doc.Colors1[1] = 0x36; }));
    const Color edited = core.Grid.CellColors[1];

    window.undo();
    EXPECT_EQ(core.active().Colors1, colors);
    EXPECT_NE(core.Grid.CellColors[1], edited) << "the colour grid still shows the undone colour";
}

TEST(MainWindowUndo, KeepsTheSelectionFrame)
{
    for (const Tool tool : {SelectionTool, BrushTool}) {
        SCOPED_TRACE(tool == SelectionTool ? "selection tool" : "brush");
        EditorFixture editor;
        MainWindow& window = *editor.window;
        DocumentWindow* document = editor.newPicture(PictureType::Mic);
        window.toolsWindow()->selectTool(tool);
        const QRect frame(4, 6, 20, 10);
        document->selection() = Selection{frame, true, std::nullopt};
        Stroke(window, 3, 3);

        window.undo();
        EXPECT_TRUE(document->selection().Shown);
        EXPECT_EQ(document->selection().Area, frame);
        for (const char* name : {"EditCut", "EditCopy", "EditSelectNone"})
            EXPECT_EQ(window.action(name)->isEnabled(), tool == SelectionTool) << name;
    }
}

TEST(MainWindowUndo, EachDocumentUndoesOnlyItsOwnChanges)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* first = editor.newPicture(PictureType::Mic);
    Stroke(window, 1, 1);
    QMdiSubWindow* firstWindow = window.mdiArea()->activeSubWindow();

    DocumentWindow* second = editor.newPicture(PictureType::Mic);
    EXPECT_FALSE(UndoEnabled(window)) << "the new document has nothing to undo";
    Stroke(window, 2, 2);
    window.undo();
    EXPECT_FALSE(UndoEnabled(window));
    window.undo(); // nothing left here: must not reach the other document's snapshots
    EXPECT_EQ(ValueAt(second->bitmap(), 2, 2), 0);
    EXPECT_EQ(ValueAt(second->bitmap(), 1, 1), 0);
    EXPECT_EQ(ValueAt(first->bitmap(), 1, 1), MicColour3);

    window.mdiArea()->setActiveSubWindow(firstWindow);
    ASSERT_EQ(window.activeDocumentWindow(), first);
    EXPECT_TRUE(UndoEnabled(window));
    EXPECT_FALSE(RedoEnabled(window));
    window.undo();
    EXPECT_EQ(ValueAt(first->bitmap(), 1, 1), 0);
    EXPECT_EQ(ValueAt(second->bitmap(), 2, 2), 0);
}

TEST(MainWindowUndo, AMissingSnapshotIsReportedAndThePictureStays)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = editor.newPicture(PictureType::Mic);
    Stroke(window, 4, 4);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(document->undo().SnapshotFile(0))));

    window.undo();
    EXPECT_EQ(ValueAt(document->bitmap(), 4, 4), MicColour3);
    EXPECT_EQ(editor.prompts->Errors.size(), 1);
}

TEST(MainWindowUndo, ASnapshotThatCannotBeWrittenStopsTheChange)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = editor.newPicture(PictureType::Mic);
    // A plain file where the document's snapshot folder would go.
    QFile blocker(window.privateFolder() + QString("/doc%1").arg(document->recordIndex()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    bool changed = false;
    EXPECT_FALSE(document->applyChange([&](Canvas&) { changed = true; }));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(document->record().Modified);
    EXPECT_EQ(editor.prompts->Errors.size(), 1);
    EXPECT_FALSE(UndoEnabled(window));
}

} // namespace
} // namespace qw::test
