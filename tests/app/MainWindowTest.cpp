#include "support/GuiTest.h"

#include "app/DocumentWindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

TEST(MainWindow, StartsWithoutDocumentsAndMakesANewOne)
{
    EditorFixture editor;
    MainWindow& window = *editor.window;
    EXPECT_EQ(window.windowTitle(), "Atari Quiltwork v1.4.4");
    EXPECT_FALSE(window.action("FileSave1")->isEnabled());

    window.OpenDocument("image0");
    ASSERT_NE(window.activeDocumentWindow(), nullptr);
    EXPECT_EQ(window.mdiArea()->activeSubWindow()->windowTitle(), "image0");
    EXPECT_EQ(window.statusText(2), "Image: 160 x 192 x 64 --- CIN");
    EXPECT_TRUE(window.action("FileSave1")->isEnabled());
}

} // namespace
} // namespace qw::test
