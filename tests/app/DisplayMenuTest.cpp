#include "support/GuiTest.h"

#include "support/TestPicture.h"
#include "ui/document/DocumentWindow.h"
#include "ui/view/PictureView.h"
#include "ui/view/PreviewWindow.h"

#include <QAction>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

QRgb Opaque(Color c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// A MIC picture whose background register is odd: the blend shows it as it
// is, the machine as the even value below it.
struct OddBackground : EditorFixture {
    DocumentWindow& document = *newPicture(PictureType::Mic);

    OddBackground()
    {
        document.record().Colors1[0] = 0x27;
        document.rerender();
    }

    const AtariColors& palette() { return document.canvas().Palette; }

    // A pixel of the picture in its window, away from the pixel cursor.
    QRgb inWindow()
    {
        PictureView& view = *document.view();
        return view.viewport()->grab().toImage().pixel(view.imageRect().topLeft() + QPoint(20, 20)) | 0xFF000000;
    }

    QRgb inPreview() { return window->previewWindow()->activeArea().pixel(20, 20) | 0xFF000000; }
};

TEST(DisplayMenu, TheChosenDisplayShowsInTheWindowsAndThePreviewAndLeavesThePictureAlone)
{
    OddBackground editor;
    ASSERT_TRUE(editor.window->action("ViewDisplayBlend")->isChecked()) << "the blend is the default";
    EXPECT_EQ(editor.inWindow(), Opaque(editor.palette()[0x27]));

    editor.window->action("ViewDisplayMachine")->trigger();
    EXPECT_FALSE(editor.window->action("ViewDisplayBlend")->isChecked()) << "one display at a time";
    EXPECT_EQ(editor.inWindow(), Opaque(editor.palette()[0x26]));
    EXPECT_EQ(editor.inPreview(), Opaque(editor.palette()[0x26]));
    EXPECT_EQ(PictureBitmap::ColorOf(editor.document.bitmap().row(20)[20]), editor.palette()[0x27]);
    EXPECT_FALSE(editor.document.record().Modified);

    editor.window->action("ViewDisplayBlend")->trigger();
    EXPECT_EQ(editor.inWindow(), Opaque(editor.palette()[0x27]));
    EXPECT_EQ(editor.inPreview(), Opaque(editor.palette()[0x27]));
}

TEST(DisplayMenu, TheSettingsFileKeepsTheChoiceForTheNextStart)
{
    EditorFixture first;
    first.window->action("ViewDisplayPal")->trigger();
    const Bytes saved = ReadAll(first.window->editor().SettingsPath);
    EXPECT_NE(std::string(saved.begin(), saved.end()).find("Display=pal"), std::string::npos);

    MainWindow next(first.programFolder.path());
    EXPECT_TRUE(next.action("ViewDisplayPal")->isChecked());
    EXPECT_FALSE(next.action("ViewDisplayBlend")->isChecked());
}

} // namespace
} // namespace qw::test
