// A file whose length is no layout of its kind was read only in part: the
// editor says so when it opens, and asks before Save writes over it.
#include "support/GuiTest.h"
#include "support/MicFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

void WriteFile(const QString& name, const Bytes& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

std::size_t FileBytes(const QString& name) { return ReadAll(name.toStdString()).size(); }

// A scroller of 778 lines in a .mic: No keeps it, Yes replaces it with the
// picture, and the file then written is a layout, so the next Save asks nothing.
TEST(WritingOverAFileOfNoLayout, SaveAsksWithBothLengthsFirst)
{
    QTemporaryDir folder;
    const QString scroller = folder.filePath("scroller.mic");
    const Bytes original = PatternBytes(31120, 4);
    WriteFile(scroller, original);
    EditorFixture editor;
    MainWindow& window = *editor.window;
    window.OpenFiles({scroller.toStdString()});
    ASSERT_NE(window.activeDocumentWindow(), nullptr);
    ASSERT_EQ(editor.prompts->Informations.size(), 1);
    const QString note = editor.prompts->Informations[0];
    EXPECT_TRUE(note.startsWith("31,120 bytes is not a MIC layout; the first 192 lines were read")) << note.toStdString();

    const QString question = "this replaces a 31,120-byte file with a 7,684-byte picture";
    editor.prompts->SaveAnswers = {{{}, 0, true}};
    window.save();
    ASSERT_EQ(editor.prompts->YesNoQuestions.size(), 1);
    EXPECT_TRUE(editor.prompts->YesNoQuestions[0].contains(question)) << editor.prompts->YesNoQuestions[0].toStdString();
    EXPECT_EQ(ReadAll(scroller.toStdString()), original) << "No leaves the file as it was";

    editor.prompts->SaveAnswers = {{{}, 0, true}};
    editor.prompts->YesNoAnswers = {true};
    window.save();
    ASSERT_EQ(editor.prompts->YesNoQuestions.size(), 2);
    EXPECT_EQ(FileBytes(scroller), 7684u);

    editor.prompts->SaveAnswers = {{{}, 0, true}};
    window.save();
    EXPECT_EQ(editor.prompts->YesNoQuestions.size(), 2) << "the file now holds the picture";
}

// Save As onto the same file asks as well; a file of a layout, opened and
// saved back, asks nothing.
TEST(WritingOverAFileOfNoLayout, SaveAsAsksTooAndAFileOfALayoutIsNotAsked)
{
    QTemporaryDir folder;
    const QString tiles = folder.filePath("tiles.g10");
    WriteFile(tiles, PatternBytes(2470, 2));
    const QString standard = folder.filePath("standard.mic");
    WriteFile(standard, MicFile());
    EditorFixture editor;
    MainWindow& window = *editor.window;

    window.OpenFiles({tiles.toStdString()});
    ASSERT_NE(window.activeDocumentWindow(), nullptr);
    editor.prompts->SaveAnswers = {{tiles, 0}};
    window.saveAs();
    ASSERT_EQ(editor.prompts->YesNoQuestions.size(), 1);
    EXPECT_TRUE(editor.prompts->YesNoQuestions[0].contains("this replaces a 2,470-byte file with a 7,689-byte picture"))
        << editor.prompts->YesNoQuestions[0].toStdString();
    EXPECT_EQ(FileBytes(tiles), 2470u);

    window.OpenFiles({standard.toStdString()});
    editor.prompts->SaveAnswers = {{{}, 0, true}};
    window.save();
    EXPECT_EQ(editor.prompts->YesNoQuestions.size(), 1);
    EXPECT_EQ(FileBytes(standard), MicFile().size());
}

} // namespace
} // namespace qw::test
