#include "support/GuiTest.h"
#include "support/ModalAnswer.h"
#include "support/PixelValues.h"

#include "ui/document/DocumentWindow.h"
#include "ui/NewImageDialog.h"
#include "core/PixelModel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>

namespace qw::test {
namespace {

QString Caption(MainWindow& window)
{
    QMdiSubWindow* active = window.mdiArea()->activeSubWindow();
    return active != nullptr ? ShownTitle(active) : QString();
}

// Runs the New command and answers its dialog with a choice, as the user
// would by clicking.
void NewThroughDialog(MainWindow& window, bool interlace, int item)
{
    WhenShown<NewImageDialog>([interlace, item](NewImageDialog& dialog) {
        dialog.interlace()->setChecked(interlace);
        (interlace ? dialog.interlacedList() : dialog.plainList())->setCurrentIndex(item);
        dialog.accept();
    });
    window.newPicture();
}

// The value of a pixel of MIC colour 3.
constexpr std::uint8_t MicColour3 = 0x30;

// A MIC document with one pixel of colour 3, marked as changed.
DocumentWindow* ChangedMic(EditorFixture& editor)
{
    DocumentWindow* document = editor.newPicture(PictureType::Mic);
    AppState& core = editor.window->editor().Core;
    PickCell(core, 3, 0);
    document->applyChange([](Canvas& canvas) { PlotPixel(canvas, 5, 7); });
    return document;
}

qint64 FileSize(const QString& path) { return QFileInfo(path).exists() ? QFileInfo(path).size() : -1; }

// ---- New Image dialog --------------------------------------------------------

TEST(NewImageDialog, SwitchingInterlaceShowsTheOtherList)
{
    TestApplication();
    NewImageState state; // interlaced "64 Colors", plain "4 Colors"
    NewImageDialog dialog(state);
    EXPECT_EQ(dialog.fileFormatText(), "CIN");

    dialog.interlace()->setChecked(false);
    EXPECT_TRUE(dialog.interlacedList()->isHidden());
    EXPECT_FALSE(dialog.plainList()->isHidden());
    EXPECT_EQ(dialog.dimensionsText(), "160 x 192");
    EXPECT_EQ(dialog.fileFormatText(), "MIC");
    EXPECT_EQ(dialog.memoryText(), "7684 bytes");

    dialog.plainList()->setCurrentIndex(4);
    EXPECT_EQ(dialog.dimensionsText(), "80 x 96");
    EXPECT_EQ(dialog.fileFormatText(), "APC, PLM");

    dialog.interlace()->setChecked(true);
    EXPECT_FALSE(dialog.interlacedList()->isHidden());
    EXPECT_TRUE(dialog.plainList()->isHidden());
    EXPECT_EQ(dialog.interlacedList()->currentText(), "64 Colors");
    EXPECT_EQ(dialog.memoryText(), "16384 bytes");
}

TEST(NewImageDialog, CancelLeavesTheChoiceAsItWas)
{
    TestApplication();
    NewImageState state;
    NewImageDialog dialog(state);
    dialog.interlace()->setChecked(false);
    dialog.plainList()->setCurrentIndex(2);
    dialog.reject();
    EXPECT_TRUE(state.Interlace);
    EXPECT_EQ(state.InterlacedItem, 3);
    EXPECT_EQ(state.PlainItem, 0);
}

// ---- New ---------------------------------------------------------------------

struct NewCase {
    bool Interlace;
    int Item;
    const char* Status;
    int BitmapWidth;
    int BitmapHeight;
};

TEST(NewCommand, MakesEachKindTheDialogOffers)
{
    const NewCase cases[] = {
        {true, 0, "Image: 160 x 200 x 9 --- INP", 320, 200},
        {true, 1, "Image: 160 x 192 x 16 --- RAW", 320, 192},
        {true, 2, "Image: 160 x 200 x 30 --- HIP", 320, 200},
        {true, 3, "Image: 160 x 192 x 64 --- CIN", 320, 192},
        {true, 4, "Image: 160 x 238 x 144 --- RIP", 320, 238},
        {true, 5, "Image: 80 x 192 x 256 --- PZM", 320, 192},
        {false, 0, "Image: 160 x 192 x 4 --- MIC", 320, 192},
        {false, 1, "Image: 80 x 192 x 16 --- GR9", 320, 192},
        {false, 2, "Image: 80 x 192 x 9 --- G10", 320, 192},
        {false, 3, "Image: 80 x 192 x 16 --- G11", 320, 192},
        {false, 4, "Image: 80 x 96 x 256 --- PLM", 320, 192},
    };
    EditorFixture editor;
    MainWindow& window = *editor.window;
    int number = 0;
    for (const NewCase& c : cases) {
        SCOPED_TRACE(c.Status);
        NewThroughDialog(window, c.Interlace, c.Item);
        ASSERT_EQ(window.documentWindows().size(), number + 1);
        EXPECT_EQ(Caption(window), QString("image%1").arg(number++));
        EXPECT_EQ(window.statusText(2), c.Status);
        const PictureBitmap& bitmap = window.activeDocumentWindow()->bitmap();
        EXPECT_EQ(bitmap.width(), c.BitmapWidth);
        EXPECT_EQ(bitmap.height(), c.BitmapHeight);
        EXPECT_FALSE(window.activeDocumentWindow()->record().Modified);
    }
    EXPECT_TRUE(editor.prompts->Errors.isEmpty());
    EXPECT_TRUE(editor.prompts->Informations.isEmpty());
}

// ---- Open --------------------------------------------------------------------

TEST(OpenCommand, RefusedFilesMakeNoDocumentAndUseNoNumber)
{
    QTemporaryDir folder;
    const QString text = folder.filePath("notes.txt");
    const QString pic = folder.filePath("bad.pic");
    for (const QString& name : {text, pic}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(200, 'x'));
    }
    EditorFixture editor;
    MainWindow& window = *editor.window;
    editor.prompts->OpenAnswers = {text, pic};

    window.openFromDialog();
    ASSERT_EQ(editor.prompts->Informations.size(), 1);
    EXPECT_EQ(editor.prompts->Informations.front(), text + "\n\nUnknown file format or file not found !");
    EXPECT_TRUE(window.documentWindows().isEmpty());

    window.openFromDialog();
    ASSERT_EQ(editor.prompts->Errors.size(), 1);
    EXPECT_EQ(editor.prompts->Errors.front(), "Incorrect header for this file type.");
    EXPECT_TRUE(window.documentWindows().isEmpty());
    EXPECT_FALSE(window.action("FileSave")->isEnabled());

    NewThroughDialog(window, false, 0);
    EXPECT_EQ(Caption(window), "image0");
}

TEST(OpenCommand, ReadsAMixedCaseExtensionAndTheSavedPicture)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    ChangedMic(editor);
    editor.prompts->SaveAnswers = {{folder.filePath("saved"), 0}};
    window.save();
    ASSERT_TRUE(QFile::rename(folder.filePath("saved.mic"), folder.filePath("Mixed.Mic")));

    editor.prompts->OpenAnswers = {folder.filePath("Mixed.Mic")};
    window.openFromDialog();
    ASSERT_EQ(window.documentWindows().size(), 2);
    EXPECT_EQ(Caption(window), "mixed.mic");
    EXPECT_EQ(window.statusText(2), "Image: 160 x 192 x 4 --- MIC");
    EXPECT_EQ(ValueAt(window.activeDocumentWindow()->bitmap(), 5, 7), MicColour3);
}

TEST(OpenCommand, ATypedNameWithoutAFileMakesANewPictureOfTheChosenKind)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    SetNewImageType(window.editor().NewImage, PictureType::G10);
    editor.prompts->OpenAnswers = {folder.filePath("Fresh.MIC")};

    window.openFromDialog();
    EXPECT_EQ(Caption(window), "fresh.mic");
    EXPECT_EQ(window.statusText(2), "Image: 80 x 192 x 9 --- G10");
    EXPECT_TRUE(editor.prompts->Errors.isEmpty());
    EXPECT_TRUE(editor.prompts->Informations.isEmpty());
}

TEST(OpenFiles, EachNamedFileOpensAndAMissingOneIsReportedNotMadeNew)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    ChangedMic(editor);
    editor.prompts->SaveAnswers = {{folder.filePath("first"), 0}};
    window.save();
    // The last name is not UTF-8, as a file argument may be.
    const std::string second = folder.path().toStdString() + "/zweit\xe4.mic";
    std::filesystem::copy_file(folder.filePath("first.mic").toStdString(), second);

    window.OpenFiles(
        {folder.filePath("first.mic").toStdString(), folder.filePath("missing.mic").toStdString(), second});
    ASSERT_EQ(window.documentWindows().size(), 3);
    EXPECT_EQ(window.activeDocumentWindow()->record().FileName, second);
    EXPECT_EQ(ValueAt(window.activeDocumentWindow()->bitmap(), 5, 7), MicColour3);
    EXPECT_EQ(editor.prompts->Errors,
              QStringList{"Cannot open " + folder.filePath("missing.mic") + ": there is no such file"});
}

// With the last document gone, the greyed tool bar shows its start state
// again, not the last document's brush, layer, zoom and grid.
TEST(CloseDocument, TheToolBarStartsOverWithoutDocuments)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    editor.newPicture(PictureType::Inp);
    auto* brush = window.findChild<QSpinBox*>("BrushSize");
    auto* layer = window.findChild<QComboBox*>("Layer");
    auto* zoom = window.findChild<QComboBox*>("ZoomFactor");
    brush->setValue(3);
    layer->setCurrentIndex(2);
    zoom->setCurrentIndex(2);
    window.action("ViewGrid")->setChecked(true);
    window.mdiArea()->closeAllSubWindows();
    EXPECT_EQ(brush->value(), 1);
    EXPECT_EQ(layer->currentIndex(), 0);
    EXPECT_EQ(zoom->currentIndex(), 0);
    EXPECT_FALSE(window.action("ViewGrid")->isChecked());
    EXPECT_FALSE(brush->isEnabled());
}

// Files dropped on the editor open as File > Open opens them; anything
// else dropped is not taken.
TEST(OpenFiles, DroppedFilesOpen)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    ChangedMic(editor);
    editor.prompts->SaveAnswers = {{folder.filePath("dropped"), 0}};
    window.save();
    window.mdiArea()->closeAllSubWindows();

    QMimeData text;
    text.setText("not a file");
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &refused);
    EXPECT_FALSE(refused.isAccepted());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(folder.filePath("dropped.mic"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    Settle();
    ASSERT_EQ(window.documentWindows().size(), 1);
    EXPECT_EQ(Caption(window), "dropped.mic");
    EXPECT_EQ(ValueAt(window.activeDocumentWindow()->bitmap(), 5, 7), MicColour3);
}

// Each file dialog starts in the folder the editor was started from, then
// where it was last used; saving elsewhere does not move where Open starts.
// Once the document has a file (a copy in its own kind makes the document
// that file), Save, Save As and Export As start beside it.
TEST(FileDialogs, StartInTheWorkingFolderThenWhereEachWasLastUsed)
{
    QTemporaryDir folder;
    std::optional<WorkingFolder> working(folder.path());
    QDir(folder.path()).mkdir("pictures");
    QDir(folder.path()).mkdir("copies");
    EditorFixture editor;
    MainWindow& window = *editor.window;
    ChangedMic(editor);
    editor.prompts->SaveAnswers = {{folder.filePath("pictures/first"), 0}, {folder.filePath("copies/copy"), 2},
                                   {folder.filePath("shot"), 4}};
    window.save();
    window.saveAs();
    window.action("FileExportAs")->trigger();
    window.openFromDialog(); // cancelled: no answer
    window.save();           // cancelled
    working.reset();
    EXPECT_EQ(editor.prompts->StartFolders,
              (QStringList{folder.path(), folder.filePath("pictures"), folder.filePath("copies"), folder.path(),
                           folder.filePath("copies")}));
}

TEST(OpenCommand, TheNewImageChoiceFollowsTheOpenedKind)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    editor.newPicture(PictureType::Mic);
    editor.prompts->SaveAnswers = {{folder.filePath("grey"), 8}}; // HIP
    window.saveAs();
    ASSERT_TRUE(QFileInfo::exists(folder.filePath("grey.hip")));
    ASSERT_FALSE(window.editor().NewImage.Interlace);

    editor.prompts->OpenAnswers = {folder.filePath("grey.hip")};
    window.openFromDialog();
    NewImageDialog dialog(window.editor().NewImage);
    EXPECT_TRUE(dialog.interlace()->isChecked());
    EXPECT_EQ(dialog.interlacedList()->currentText(), "30 Grayscale");
}

TEST(OpenCommand, AnMcpPictureIsTwoHundredLinesHigh)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    editor.newPicture(PictureType::Raw);
    editor.prompts->SaveAnswers = {{folder.filePath("tall"), 4}}; // MCP
    window.saveAs();

    editor.prompts->OpenAnswers = {folder.filePath("tall.mcp")};
    window.openFromDialog();
    EXPECT_EQ(window.statusText(2), "Image: 160 x 200 x 16 --- MCP");
    EXPECT_EQ(window.activeDocumentWindow()->bitmap().height(), 200);
}

TEST(OpenCommand, SaysWhatOfAFileThePictureDoesNotKeep)
{
    QTemporaryDir folder;
    EditorFixture editor;
    // Two layers of 200 lines and four register bytes, as other programs
    // wrote CIN files: the picture keeps 192 lines.
    const QString tall = folder.filePath("tall.cin");
    QFile file(tall);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(16004, '\x11'));
    file.close();

    editor.prompts->OpenAnswers = {tall};
    editor.window->openFromDialog();
    ASSERT_NE(editor.window->activeDocumentWindow(), nullptr);
    EXPECT_EQ(editor.prompts->Informations,
              QStringList{"This CIN file has 200 lines; a CIN picture has 192, so the last 8 lines are not kept."});
    EXPECT_TRUE(editor.prompts->Errors.isEmpty());
}

// ---- Save and Save As --------------------------------------------------------

TEST(SaveCommand, WritesTheDocumentsFormatAndTakesTheNewName)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = ChangedMic(editor);
    editor.prompts->SaveAnswers = {{folder.filePath("saved"), 0}};

    window.save();
    EXPECT_EQ(editor.prompts->LastSaveFilter, "MIC Micropaint (*.mic)|*.mic");
    EXPECT_EQ(editor.prompts->LastProposedName, "image0");
    EXPECT_EQ(FileSize(folder.filePath("saved.mic")), 7684);
    EXPECT_FALSE(document->record().Modified);
    EXPECT_EQ(QString::fromStdString(document->record().FileName), folder.filePath("saved.mic"));
    EXPECT_EQ(Caption(window), "saved.mic");
}

TEST(SaveAsCommand, WritesACopyInTheChosenFormat)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = editor.newPicture(PictureType::Raw);
    document->record().Modified = true;
    editor.prompts->SaveAnswers = {{folder.filePath("copy"), 5}}; // INP

    window.saveAs();
    EXPECT_EQ(editor.prompts->LastProposedFilterIndex, 3); // RAW
    EXPECT_EQ(editor.prompts->LastProposedName, "image0");
    EXPECT_EQ(FileSize(folder.filePath("copy.inp")), 16004);
    EXPECT_EQ(document->record().Type, PictureType::Raw);
    EXPECT_EQ(document->record().FileName, "image0");
    EXPECT_EQ(Caption(window), "image0");
    EXPECT_EQ(window.statusText(2), "Image: 160 x 192 x 16 --- RAW");
    EXPECT_TRUE(document->record().Modified) << "an INP copy keeps fewer registers than RAW: the changes stay marked";

    editor.prompts->OpenAnswers = {folder.filePath("copy.inp")};
    window.openFromDialog();
    EXPECT_EQ(window.statusText(2), "Image: 160 x 200 x 9 --- INP");
}

TEST(SaveAsCommand, ACopyInAnotherFormatCountsAsSavedOnlyWhenItHoldsThePicture)
{
    struct Case {
        const char* Name;
        int FilterIndex;
        const char* File;
        const char* Told; // what the user is told, or nullptr
    };
    const Case cases[] = {
        {"QWF stores INP's values and registers", 6, "copy.qwf", nullptr},
        {"MIC keeps one layer of four colours, and 192 of INP's 200 lines", 2, "copy.mic",
         "copy.mic: the colours were matched to those MIC can show; MIC files hold 192 lines here: the last 8 of "
         "the picture's 200 are not kept; the changes stay unsaved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir folder;
        EditorFixture editor;
        MainWindow& window = *editor.window;
        DocumentWindow* document = editor.newPicture(PictureType::Inp);
        PickCell(window.editor().Core, 2, 3);
        ASSERT_TRUE(document->applyChange([](Canvas& canvas) { PlotPixel(canvas, 9, 9); }));
        editor.prompts->SaveAnswers = {{folder.filePath("copy"), c.FilterIndex}};

        window.saveAs();
        ASSERT_TRUE(QFileInfo::exists(folder.filePath(c.File)));
        EXPECT_EQ(document->record().Modified, c.Told != nullptr);
        const QStringList told = c.Told ? QStringList{folder.path() + '/' + c.Told} : QStringList{};
        EXPECT_EQ(editor.prompts->Informations, told) << "the user is told why";
    }
}

TEST(SaveAsCommand, AllFilesWritesTheDocumentsOwnFormat)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = editor.newPicture(PictureType::Raw);
    document->record().Modified = true;
    editor.prompts->SaveAnswers = {{folder.filePath("any"), 1}};

    window.saveAs();
    EXPECT_EQ(FileSize(folder.filePath("any.raw")), 15372);
    EXPECT_FALSE(document->record().Modified);
}

TEST(SaveCommands, AFailedWriteIsReportedAndChangesNothing)
{
    for (const bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "Save As" : "Save");
        QTemporaryDir folder;
        EditorFixture editor;
        MainWindow& window = *editor.window;
        DocumentWindow* document = ChangedMic(editor);
        editor.prompts->SaveAnswers = {{folder.filePath("missing/picture"), 0}};

        saveAs ? window.saveAs() : window.save();
        EXPECT_EQ(editor.prompts->Errors.size(), 1);
        EXPECT_TRUE(document->record().Modified);
        EXPECT_EQ(document->record().FileName, "image0");
        EXPECT_EQ(Caption(window), "image0*") << "still the same document, changes and all";
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}

// ---- Closing -----------------------------------------------------------------

struct CloseCase {
    const char* Name;
    bool Modified;
    UserPrompts::Answer Answer;
    const char* SaveAsName; // what the Save As dialog gets; nullptr: Cancel
    bool StaysOpen;
    int Questions;
};

TEST(CloseDocument, AsksAboutUnsavedChanges)
{
    using A = UserPrompts::Answer;
    const CloseCase cases[] = {
        {"modified, Cancel", true, A::Cancel, nullptr, true, 1},
        {"modified, Yes, save dialog cancelled", true, A::Yes, nullptr, true, 1},
        {"modified, Yes, the write fails", true, A::Yes, "missing/kept", true, 1},
        {"modified, Yes, saved", true, A::Yes, "kept", false, 1},
        {"modified, No", true, A::No, nullptr, false, 1},
        {"unmodified", false, A::Cancel, nullptr, false, 0},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir folder;
        EditorFixture editor;
        MainWindow& window = *editor.window;
        DocumentWindow* document = ChangedMic(editor);
        document->record().Modified = c.Modified;
        editor.prompts->SaveChangesAnswers = {c.Answer};
        if (c.SaveAsName != nullptr)
            editor.prompts->SaveAnswers = {{folder.filePath(c.SaveAsName), 0}};

        window.action("FileClose")->trigger();
        Settle();
        EXPECT_EQ(editor.prompts->SaveChangesQuestions, c.Questions);
        EXPECT_EQ(window.documentWindows().size(), c.StaysOpen ? 1 : 0);
        if (c.StaysOpen) {
            EXPECT_TRUE(document->record().Modified);
        }
        if (c.Answer == A::Yes && c.Modified) {
            EXPECT_EQ(editor.prompts->LastProposedFilterIndex, 2) << "Save As was not offered";
        }
        EXPECT_EQ(QFileInfo::exists(folder.filePath("kept.mic")), !c.StaysOpen && c.SaveAsName != nullptr);
    }
}

// The title carries the changed marker while the picture differs from the
// file it came from or was saved to.
TEST(CloseDocument, TheTitleMarksUnsavedChanges)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = ChangedMic(editor);
    EXPECT_EQ(Caption(window), "image0*");
    editor.prompts->SaveAnswers = {{folder.filePath("kept"), 0}};
    window.save();
    EXPECT_EQ(Caption(window), "kept.mic");
    window.action("EditUndo")->trigger();
    EXPECT_EQ(Caption(window), "kept.mic*");
    EXPECT_TRUE(document->record().Modified);
}

// Exit asks about every changed document before any window closes: a
// Cancel for the second leaves the first open too, changes and all, and
// the next Exit asks again.
TEST(CloseDocument, CancelOnExitClosesNothing)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    ChangedMic(editor);
    ChangedMic(editor);
    editor.prompts->SaveChangesAnswers = {UserPrompts::Answer::No, UserPrompts::Answer::Cancel};
    window.action("FileExit")->trigger();
    Settle();
    EXPECT_EQ(window.documentWindows().size(), 2);
    EXPECT_EQ(editor.prompts->SaveChangesNames, (QStringList{"image0", "image1"}));
    for (DocumentWindow* document : window.documentWindows())
        EXPECT_TRUE(document->record().Modified);

    editor.prompts->SaveChangesAnswers = {UserPrompts::Answer::No, UserPrompts::Answer::No};
    window.action("FileExit")->trigger();
    Settle();
    EXPECT_EQ(editor.prompts->SaveChangesQuestions, 4);
    EXPECT_TRUE(window.documentWindows().isEmpty());
}

TEST(CloseDocument, SavingOnExitWritesEachDocumentsOwnPicture)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    ChangedMic(editor); // colour 3 at (5, 7)
    DocumentWindow* second = editor.newPicture(PictureType::Mic);
    second->record().Modified = true;
    ASSERT_EQ(window.activeDocumentWindow(), second);
    editor.prompts->SaveChangesAnswers = {UserPrompts::Answer::Yes, UserPrompts::Answer::Yes};
    editor.prompts->SaveAnswers = {{folder.filePath("one"), 0}, {folder.filePath("two"), 0}};

    window.action("FileExit")->trigger();
    Settle();
    ASSERT_EQ(editor.prompts->SaveChangesQuestions, 2);
    ASSERT_TRUE(QFileInfo::exists(folder.filePath("one.mic")));
    ASSERT_TRUE(QFileInfo::exists(folder.filePath("two.mic")));

    // Whichever order the windows were asked in, exactly one file holds the pixel.
    int withPixel = 0;
    for (const char* name : {"one.mic", "two.mic"}) {
        EditorFixture reader;
        reader.prompts->OpenAnswers = {folder.filePath(name)};
        reader.window->openFromDialog();
        ASSERT_NE(reader.window->activeDocumentWindow(), nullptr);
        withPixel += ValueAt(reader.window->activeDocumentWindow()->bitmap(), 5, 7) == MicColour3 ? 1 : 0;
    }
    EXPECT_EQ(withPixel, 1);
}

TEST(CloseDocument, TheRemainingDocumentBecomesThePictureThatIsDrawnOn)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* first = editor.newPicture(PictureType::Mic);
    QMdiSubWindow* firstWindow = window.mdiArea()->activeSubWindow();
    editor.newPicture(PictureType::Mic);

    window.action("FileClose")->trigger();
    Settle();
    ASSERT_EQ(window.documentWindows().size(), 1);
    AppState& core = window.editor().Core;
    // The editor hands the drawing over without the user clicking the window.
    ASSERT_EQ(window.mdiArea()->activeSubWindow(), firstWindow);
    ASSERT_EQ(core.ActiveDocument, first->recordIndex());
    ASSERT_EQ(window.activeDocumentWindow(), first);
    PickCell(core, 2, 0);
    ASSERT_TRUE(first->applyChange([](Canvas& canvas) { PlotPixel(canvas, 9, 9); }));
    EXPECT_EQ(ValueAt(first->bitmap(), 9, 9), 0x20);
}

} // namespace
} // namespace qw::test
