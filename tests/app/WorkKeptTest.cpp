// Work stays where the user put it: Save writes the file the document came
// from, a conversion is unsaved work until it is saved, and Exit can answer
// for every changed document at once.
#include "support/GuiTest.h"
#include "support/MicFiles.h"
#include "support/ModalAnswer.h"
#include "support/PixelValues.h"
#include "support/StripePictures.h"

#include "core/LineRegisters.h"
#include "core/PixelModel.h"
#include "formats/Rerender.h"
#include "ui/convert/RemapDialog.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

using Answer = UserPrompts::Answer;

constexpr std::uint8_t MicColour3 = 0x30;

void WriteFile(const QString& name, const Bytes& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// A MIC picture in a folder of its own ("B") and an empty working folder
// ("A") the editor is started from.
struct TwoFolders {
    QTemporaryDir root;
    QString working = root.filePath("A");
    QString pictures = root.filePath("B");
    QString picture = root.filePath("B/pic.mic");

    TwoFolders()
    {
        QDir(root.path()).mkdir("A");
        QDir(root.path()).mkdir("B");
        WriteFile(picture, MicFile());
    }
};

void DrawColour3(DocumentWindow& document, AppState& core)
{
    PickCell(core, 3, 0);
    ASSERT_TRUE(document.applyChange([](Canvas& canvas) { PlotPixel(canvas, 5, 7); }));
}

std::uint8_t SavedValue(const QString& file)
{
    EditorFixture reader;
    reader.prompts->OpenAnswers = {file};
    reader.window->openFromDialog();
    return reader.window->activeDocumentWindow() != nullptr
               ? ValueAt(reader.window->activeDocumentWindow()->bitmap(), 5, 7)
               : 0xFF;
}

// Started in A with B/pic.mic named, drawn on, Ctrl+S and Enter: B/pic.mic
// holds the drawing, A stays empty, and saving over its own file asks nothing.
TEST(SaveWhereTheFileIs, EveryRoadThatOpensAFileSavesBackToIt)
{
    struct Road {
        const char* Name;
        void (*Open)(MainWindow&, ScriptedPrompts&, const QString& relative);
    };
    const Road roads[] = {
        {"named at start", [](MainWindow& w, ScriptedPrompts&, const QString& file) { w.OpenFiles({file.toStdString()}); }},
        {"File > Open",
         [](MainWindow& w, ScriptedPrompts& p, const QString& file) {
             p.OpenAnswers = {QFileInfo(file).absoluteFilePath()};
             w.openFromDialog();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.Name);
        TwoFolders folders;
        const WorkingFolder working(folders.working);
        EditorFixture editor;
        MainWindow& window = *editor.window;
        road.Open(window, *editor.prompts, "../B/pic.mic");
        ASSERT_NE(window.activeDocumentWindow(), nullptr);
        DrawColour3(*window.activeDocumentWindow(), window.editor().Core);

        editor.prompts->SaveAnswers = {{{}, 0, true}};
        window.save();
        EXPECT_EQ(editor.prompts->StartFolders.last(), folders.pictures);
        EXPECT_EQ(editor.prompts->LastProposedName, "pic.mic");
        EXPECT_TRUE(editor.prompts->ReplaceQuestions.isEmpty()) << "the document's own file is not another's";
        EXPECT_FALSE(window.activeDocumentWindow()->record().Modified);
        EXPECT_TRUE(QDir(folders.working).isEmpty());
        EXPECT_EQ(SavedValue(folders.picture), MicColour3);

        editor.prompts->SaveAnswers = {{{}, 0, true}};
        window.saveAs();
        EXPECT_EQ(editor.prompts->StartFolders.last(), folders.pictures);
        EXPECT_EQ(editor.prompts->LastProposedName, "pic");
        window.action("FileExportAs")->trigger();
        EXPECT_EQ(editor.prompts->StartFolders.last(), folders.pictures);
        EXPECT_EQ(editor.prompts->LastProposedName, "pic");
    }
}

// No at "replace?" goes back to the dialog, which offers the name chosen;
// the file is written only where the user agreed.
TEST(SaveWhereTheFileIs, NoAtReplaceReturnsToTheDialog)
{
    QTemporaryDir folder;
    const QString other = folder.filePath("other.mic");
    WriteFile(other, MicFile());
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = editor.newPicture(PictureType::Mic);
    DrawColour3(*document, window.editor().Core);

    editor.prompts->SaveAnswers = {{other, 0}, {folder.filePath("fresh"), 0}};
    editor.prompts->ReplaceAnswers = {false};
    window.save();
    EXPECT_EQ(editor.prompts->ReplaceQuestions, QList<QStringList>{QStringList{other}});
    EXPECT_EQ(editor.prompts->LastProposedName, other) << "the dialog comes back with the name chosen";
    EXPECT_EQ(ReadAll(other.toStdString()), MicFile()) << "the file the user would not replace is untouched";
    EXPECT_EQ(SavedValue(folder.filePath("fresh.mic")), MicColour3);
    EXPECT_FALSE(document->record().Modified);
}

// A PC picture converted by Remap Colors is work no file holds: it is named
// beside its picture, carries the changed marker, and closing it asks.
TEST(ConversionsAreUnsavedWork, RemapAndImportResultsAskBeforeClosing)
{
    TwoFolders folders;
    const WorkingFolder working(folders.working);
    EditorFixture editor;
    MainWindow& window = *editor.window;
    const AtariColors& palette = window.editor().Core.ThePalette.AtariPalette;
    const QString photo = folders.root.filePath("B/sky.png");
    ASSERT_TRUE(StripesPicture(StripeColorsOf(palette, {0x00, 0x46, 0x84, 0xCA})).save(photo));
    const QString indexed = folders.root.filePath("B/stripes.bmp");
    ASSERT_TRUE(IndexedStripes(StripeColorsOf(palette, {0x00, 0x46, 0x84, 0xCA})).save(indexed, "BMP"));

    WhenShown<RemapDialog>([](RemapDialog& dialog) { dialog.accept(); });
    window.OpenDocument(photo.toStdString());
    editor.prompts->ImportAnswers = {{indexed, 2}};
    window.importIndexedPicture();
    ASSERT_EQ(window.documentWindows().size(), 2);

    for (DocumentWindow* document : window.documentWindows()) {
        EXPECT_TRUE(document->record().Modified);
        EXPECT_TRUE(ShownTitle(document->parentWidget()).endsWith('*'));
        EXPECT_EQ(QFileInfo(QString::fromStdString(document->record().FileName)).absolutePath(), folders.pictures);
    }

    editor.prompts->SaveChangesAnswers = {Answer::Cancel};
    window.action("FileClose")->trigger();
    Settle();
    EXPECT_EQ(editor.prompts->SaveChangesQuestions, 1);
    EXPECT_EQ(window.documentWindows().size(), 2);

    editor.prompts->SaveAnswers = {{{}, 0, true}};
    window.save();
    EXPECT_EQ(editor.prompts->StartFolders.last(), folders.pictures);
    EXPECT_TRUE(QDir(folders.working).isEmpty());
}

// Exit with several changed documents offers Save All and Discard All while
// others are still to be asked; such an answer settles the rest unasked.
TEST(ExitAnswersForAll, SaveAllAndDiscardAllSettleTheRest)
{
    for (const Answer answer : {Answer::SaveAll, Answer::DiscardAll}) {
        SCOPED_TRACE(answer == Answer::SaveAll ? "Save All" : "Discard All");
        QTemporaryDir folder;
        EditorFixture editor;
        MainWindow& window = *editor.window;
        for (int i = 0; i < 3; ++i)
            DrawColour3(*editor.newPicture(PictureType::Mic), window.editor().Core);
        editor.prompts->SaveChangesAnswers = {answer};
        editor.prompts->SaveAnswers = {
            {folder.filePath("one"), 0}, {folder.filePath("two"), 0}, {folder.filePath("three"), 0}};

        window.action("FileExit")->trigger();
        Settle();
        EXPECT_EQ(editor.prompts->SaveChangesQuestions, 1);
        EXPECT_EQ(editor.prompts->SaveChangesOfferedAll, QList<bool>{true});
        EXPECT_TRUE(window.documentWindows().isEmpty());
        const int written = static_cast<int>(QDir(folder.path()).entryList(QDir::Files).size());
        EXPECT_EQ(written, answer == Answer::SaveAll ? 3 : 0);
    }
}

TEST(ExitAnswersForAll, TheLastChangedDocumentIsAskedAloneAndCancelStillStops)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DrawColour3(*editor.newPicture(PictureType::Mic), window.editor().Core);
    editor.newPicture(PictureType::Mic); // unchanged
    DrawColour3(*editor.newPicture(PictureType::Mic), window.editor().Core);
    editor.prompts->SaveChangesAnswers = {Answer::No, Answer::Cancel};

    window.action("FileExit")->trigger();
    Settle();
    EXPECT_EQ(editor.prompts->SaveChangesOfferedAll, (QList<bool>{true, false}));
    EXPECT_EQ(window.documentWindows().size(), 3);
}

// An indexed export cannot hold more than 256 colours: a CIN whose
// registers change by line can show more, and the user is told.
TEST(IndexedExportOfManyColours, SaysTheNearestWereUsed)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = editor.newPicture(PictureType::Cin);
    ASSERT_TRUE(document->applyChange([](Canvas& canvas) {
        // Each line its own register values, the columns every pixel value.
        DocumentRecord& doc = canvas.Doc;
        doc.LineRegisters.assign(LineTablesBytes, 0);
        for (int line = 0; line < LineTableEntries; ++line)
            for (int entry = FirstLineRegister; entry < LineTableCount; ++entry)
                doc.LineRegisters[static_cast<std::size_t>(entry * LineTableEntries + line)] =
                    static_cast<std::uint8_t>((line * 2 + entry * 34) & 0xFE);
        for (int row = 0; row < doc.Height; ++row)
            for (int column = 0; column < doc.Width; ++column)
                PutColumn(canvas.Bitmap, 2 * column, row, 0, static_cast<std::uint8_t>(column * 7 + row));
        Rerender(canvas);
    }));
    editor.prompts->SaveAnswers = {{folder.filePath("many.png"), 0}};
    window.action("FileExportAs")->trigger();
    ASSERT_TRUE(QFileInfo::exists(folder.filePath("many.png"))) << editor.prompts->Errors.join("; ").toStdString();
    ASSERT_EQ(editor.prompts->Informations.size(), 1);
    EXPECT_TRUE(editor.prompts->Informations[0].contains("an indexed file holds 256: the nearest were used"))
        << editor.prompts->Informations[0].toStdString();
}

} // namespace
} // namespace qw::test
