// File > Export As in the editor: the dialog's filter chooses the format; the
// executable is made while the editor goes on.
#include "support/GuiTest.h"
#include "support/TestPicture.h"

#include "ui/document/DocumentWindow.h"
#include "core/PixelModel.h"
#include "export/PictureExport.h"

#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qw::test {
namespace {

TEST(ExportAsCommand, TheChosenFilterItemDecidesTheFormatAndEachPictureIsAsShown)
{
    // QTemporaryDir removes the folder and everything written into it when the test ends.
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    DocumentWindow* document = editor.newPicture(PictureType::Mic);
    // Cells 1 to 3 each plot one pixel in the colour picked from that cell, at (10*cell, 3*cell).
    // For example, cell 2 plots at (20, 6).
    for (int cell = 1; cell < 4; ++cell) {
        PickCell(window.editor().Core, cell, 0);
        document->applyChange([cell](Canvas& canvas) { PlotPixel(canvas, 10 * cell, 3 * cell); });
    }
    // Four exports to the same name, with filter items 3, 5, 2 and 4. The files checked below show
    // that these write .bmp, .gif, .asm together with .dat, and .png.
    editor.prompts->SaveAnswers = {{folder.filePath("shot"), 3}, {folder.filePath("shot"), 5},
                                   {folder.filePath("shot"), 2}, {folder.filePath("shot"), 4}};
    for (int i = 0; i < 4; ++i)
        window.action("FileExportAs")->trigger();

    EXPECT_EQ(editor.prompts->LastSaveFilter.toStdString(), ExportFilter());
    // A new, unsaved picture is offered the name image0.
    EXPECT_EQ(editor.prompts->LastProposedName, "image0");
    for (const char* written : {"shot.asm", "shot.dat"})
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(written))) << written;
    EXPECT_TRUE(editor.prompts->Errors.isEmpty()) << editor.prompts->Errors.join("; ").toStdString();

    // Each picture, decoded, shows every pixel in the colour the screen does.
    const PictureBitmap& shown = document->bitmap();
    for (const char* written : {"shot.bmp", "shot.gif", "shot.png"}) {
        SCOPED_TRACE(written);
        const QImage image(folder.filePath(written));
        ASSERT_EQ(image.size(), QSize(shown.width(), shown.height()));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                // Only the low 24 bits are compared, so the decoded image's alpha does not matter.
                // The expected colour is the screen pixel's colour from ColorOf.
                const Color colour = PictureBitmap::ColorOf(shown.row(y)[x]);
                ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)) & 0xFFFFFF)
                    << x << ", " << y;
            }
    }
}

// A typed extension of a known format wins over the filter chosen; an
// unknown one leaves the filter to decide.
TEST(WriteCommands, ATypedExtensionWinsOverTheFilter)
{
    const struct {
        const char* Command;
        const char* Typed;
        int FilterItem;
        const char* Written;
    } cases[] = {
        {"FileExportAs", "typed.png", 1, "typed.png"}, // the XEX filter
        {"FileExportAs", "typed.xyz", 4, "typed.png"},
        {"FileSaveAs", "x.gr9", 2, "x.gr9"}, // the MIC filter
        {"FileSaveAs", "x.xyz", 2, "x.mic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // A fresh folder and editor for each case, so the folder lists only the single file this
        // command wrote.
        QTemporaryDir folder;
        EditorFixture editor;
        editor.newPicture(PictureType::Mic);
        editor.prompts->SaveAnswers = {{folder.filePath(c.Typed), c.FilterItem}};
        editor.window->action(c.Command)->trigger();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{c.Written});
    }
}

// Every road that writes asks once before replacing files, naming each one,
// whatever completed the name; No leaves every file as it was.
TEST(WriteCommands, AskOnceBeforeReplacingEveryExistingFile)
{
    struct Case {
        const char* Name;
        const char* Command;
        const char* Typed;
        int FilterItem;
        std::vector<const char*> Existing;
    };
    const Case cases[] = {
        {"Save As completes the extension", "FileSaveAs", "chelsea-paste", 2, {"chelsea-paste.mic"}},
        {"Export As completes the extension", "FileExportAs", "astro", 4, {"astro.png"}},
        {"the data file beside the source", "FileExportAs", "NAME.asm", 2, {"NAME.asm", "NAME.dat"}},
        {"only the data file exists", "FileExportAs", "NAME", 2, {"NAME.dat"}},
    };
    for (const Case& c : cases) {
        // Each case runs once answering No and once answering Yes.
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (replace ? ", Yes" : ", No"));
            QTemporaryDir folder;
            EditorFixture editor;
            editor.newPicture(PictureType::Mic);
            QStringList existing;
            for (const char* name : c.Existing) {
                existing << folder.filePath(name);
                QFile file(existing.back());
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // Each existing file holds the 4 bytes "kept", so a size of 4 afterwards means the
                // file was left as it was.
                file.write("kept");
            }
            editor.prompts->SaveAnswers = {{folder.filePath(c.Typed), c.FilterItem}};
            editor.prompts->ReplaceAnswers = {replace};

            editor.window->action(c.Command)->trigger();
            // Exactly one question must be asked, listing every existing file in the order they
            // were created. In the third case that is NAME.asm followed by NAME.dat.
            ASSERT_EQ(editor.prompts->ReplaceQuestions.size(), 1);
            EXPECT_EQ(editor.prompts->ReplaceQuestions.front(), existing);
            for (const QString& name : existing)
                EXPECT_EQ(QFileInfo(name).size() == 4, !replace) << name.toStdString();
        }
    }
}

TEST(ExportAsCommand, TheExecutableIsMadeWhileTheEditorGoesOn)
{
    QTemporaryDir folder;
    EditorFixture editor;
    MainWindow& window = *editor.window;
    editor.newPicture(PictureType::Hip);
    // Filter item 1 is the XEX filter, so a single show.xex is expected.
    editor.prompts->SaveAnswers = {{folder.filePath("show"), 1}};
    window.action("FileExportAs")->trigger();
    const std::string executable = folder.filePath("show.xex").toStdString();
    // The assembler's end is taken up by the event loop: until then the
    // executable is not there, and the editor takes other commands.
    editor.newPicture(PictureType::Mic);
    EXPECT_EQ(window.mdiArea()->subWindowList().size(), 2);
    EXPECT_FALSE(std::filesystem::exists(executable)) << "the export is still running";
    // Waits up to 20000 ms for the executable, processing events meanwhile, which lets the
    // assembler's end be handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(executable); }, 20000));
    const Bytes bytes = ReadAll(executable);
    ASSERT_GE(bytes.size(), 2u);
    // The finished executable must begin with two 0xFF bytes.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFF);
    // The intermediate .asm and .dat files must not be left beside the executable.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("show.asm")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("show.dat")));
    EXPECT_TRUE(editor.prompts->Errors.isEmpty()) << editor.prompts->Errors.join("; ").toStdString();
}

TEST(ExportAsCommand, AFailedWriteIsReported)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    editor.newPicture(PictureType::Mic);
    // The folder does not exist, so the write fails. Filter item 3 completes the name to .bmp, as
    // the expected message shows.
    editor.prompts->SaveAnswers = {{"/no/such/folder/shot", 3}};
    window.action("FileExportAs")->trigger();
    ASSERT_EQ(editor.prompts->Errors.size(), 1);
    EXPECT_TRUE(editor.prompts->Errors[0].startsWith("Cannot export /no/such/folder/shot.bmp: "))
        << editor.prompts->Errors[0].toStdString();
}

} // namespace
} // namespace qw::test
