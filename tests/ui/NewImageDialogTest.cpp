// The New Image dialog's lines choice: offered for MIC only, and the new
// picture has the lines chosen.
#include "support/GuiTest.h"
#include "support/ModalAnswer.h"

#include "ui/NewImageDialog.h"
#include "ui/document/DocumentWindow.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

TEST(NewImageLines, MicOffers192Or240LinesAndTheNewPictureHasThem)
{
    EditorFixture editor;
    WhenShown<NewImageDialog>([](NewImageDialog& dialog) {
        dialog.interlace()->setChecked(true);
        EXPECT_FALSE(dialog.micLines()->isEnabled()) << "an interlaced kind has its own lines";
        dialog.interlace()->setChecked(false);
        dialog.plainList()->setCurrentIndex(0); // 4 colours: MIC
        ASSERT_TRUE(dialog.micLines()->isEnabled());
        ASSERT_EQ(dialog.micLines()->count(), 2);
        EXPECT_EQ(dialog.micLines()->itemText(0), "192");
        dialog.micLines()->setCurrentIndex(1);
        EXPECT_EQ(dialog.dimensionsText(), "160 x 240");
        EXPECT_EQ(dialog.memoryText(), "9604 bytes");
        dialog.plainList()->setCurrentIndex(1);
        EXPECT_FALSE(dialog.micLines()->isEnabled());
        EXPECT_NE(dialog.dimensionsText(), "160 x 240");
        dialog.plainList()->setCurrentIndex(0);
        dialog.accept();
    });
    editor.window->newPicture();
    DocumentWindow* document = editor.window->activeDocumentWindow();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->record().Type, PictureType::Mic);
    EXPECT_EQ(document->record().Height, 240);
    EXPECT_EQ(document->bitmap().height(), 240);
}

} // namespace
} // namespace qw::test
