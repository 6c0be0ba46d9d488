/*
 * Drives the editor's effect commands through their menu actions on a patterned MIC picture and
 * checks each result against the same effect run directly through ApplyEffect on a copy of the
 * bitmap. The fixture fills the new picture once with applyChange. The tests then trigger actions
 * by name and work the parameter dialog through setParameter, PreviewDue, close, OK, Cancel and
 * Escape. EditUndo and EditRedo show how many undo steps a command made. The last test walks the
 * main menu table and checks that each entry of Effects() has a command with the same caption, in
 * the expected submenu.
 */
#include "support/GuiTest.h"
#include "support/SampleFiles.h"

#include "app/CommandTable.h"
#include "app/EffectCommands.h"
#include "ui/view/PictureView.h"
#include "ui/effects/EffectParameterDialog.h"
#include "effects/Blur.h"
#include "effects/Distortions.h"
#include "effects/EffectPipeline.h"
#include "effects/EffectTable.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qw::test {
namespace {

// A MIC picture with a pattern of all four colours, so that every effect
// changes something.
struct EffectsFixture : EditorFixture, ::testing::Test {
    // EditorFixture is built before these members, so window exists when they are initialised.
    // document is made before dialog, in declaration order, and the constructor body then paints
    // the pattern into it.
    DocumentWindow& document = *newPicture(PictureType::Mic);
    EffectParameterDialog& dialog = window->effects().dialog();

    EffectsFixture()
    {
        TestPicture pattern = samples::PatternedPicture(PictureType::Mic);
        document.applyChange([&](Canvas& canvas) { canvas.Bitmap = pattern.bitmap(); });
    }

    void command(const char* name) { window->action(name)->trigger(); }
    QAction& repeat() const { return *window->action("fxRepeat"); }
    std::vector<PictureBitmap::Pixel> pixels() const { return document.bitmap().pixels(); }

    // What an effect with these parameters leaves on the picture as it is
    // now (or as it was), run without the editor.
    std::vector<PictureBitmap::Pixel> appliedDirectly(int code, EffectParams params, QRect area,
                                                      const std::vector<PictureBitmap::Pixel>* from = nullptr)
    {
        // Works on a copy of the document's bitmap. When from is set, the copy's pixels are
        // replaced by that earlier snapshot, so the expectation starts from the picture as it was
        // before a preview changed it.
        PictureBitmap copy = document.bitmap();
        if (from != nullptr)
            copy.pixels() = *from;
        DocumentRecord record = document.record();
        // Uses the editor core's palette, so the direct run sees the same colours as the editor.
        // The selection covers exactly the given area.
        Canvas canvas{copy, record, window->editor().Core.ThePalette.AtariPalette, KindOf(record.Type)};
        Selection selection{area, true, std::nullopt};
        ApplyEffect(canvas, *FindEffect(code), params, selection);
        return copy.pixels();
    }
};

TEST_F(EffectsFixture, WithoutSelectionAnEffectSelectsThePictureAndIsOneUndoStep)
{
    const auto before = pixels();
    // Effect 12 is the one fxBlur must match. The area is the whole 320-pixel-wide picture, which
    // is what the editor is expected to select when nothing is selected.
    const auto expected = appliedDirectly(12, FindEffect(12)->defaults(), QRect(0, 0, 320, document.record().Height));
    ASSERT_NE(expected, before) << "the blur changes this picture";
    command("fxBlur");
    EXPECT_EQ(pixels(), expected);
    EXPECT_TRUE(document.selection().exists());
    EXPECT_EQ(document.selection().Area, QRect(0, 0, 320, document.record().Height));
    EXPECT_TRUE(repeat().isVisible());
    EXPECT_EQ(repeat().text(), "Repeat Blur");
    EXPECT_TRUE(document.record().Modified);

    // Undo must give back the picture before the blur and redo the blurred one, so the command
    // made exactly one undo step.
    command("EditUndo");
    EXPECT_EQ(pixels(), before);
    command("EditRedo");
    EXPECT_EQ(pixels(), expected);
}

TEST_F(EffectsFixture, TheImageMenuNamesRepeatToo)
{
    command("ImageFlip");
    EXPECT_EQ(repeat().text(), "Repeat Vertical");
    command("ImageRotateRight");
    EXPECT_EQ(repeat().text(), "Repeat Rotate Right");
}

TEST_F(EffectsFixture, TheDialogShowsTheEffectsGroupsAtTheirDefaults)
{
    command("fxSineB");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), "Sine Wave");
    // The Sine Wave dialog shows all four parameter groups, and each slider starts at 4.
    for (int i = 1; i <= 4; ++i) {
        auto* group = dialog.findChild<QGroupBox*>(QString("Par%1").arg(i));
        EXPECT_FALSE(group->isHidden());
        EXPECT_EQ(dialog.findChild<QSlider*>(QString("tbPar%1").arg(i))->value(), 4);
    }
    dialog.close();

    command("fxGaussianBlur");
    EXPECT_EQ(dialog.windowTitle(), "Gaussian Blur");
    EXPECT_EQ(dialog.findChild<QGroupBox*>("Par1")->title(), "Blurriness");
    EXPECT_EQ(dialog.findChild<QSlider*>("tbPar1")->maximum(), 50);
    EXPECT_TRUE(dialog.findChild<QGroupBox*>("Par2")->isHidden());
    // Moving the first slider to 30 and then resetting it must bring Blurriness back to 17. So
    // reset returns the slider to the effect's default, not to its previous value.
    dialog.setParameter(0, 30);
    dialog.resetParameter(0);
    EXPECT_EQ(dialog.parameters()[GaussianBlurriness], 17);
    dialog.close();
}

TEST_F(EffectsFixture, PreviewsReplaceEachOtherAndMakeOneUndoStep)
{
    const auto before = pixels();
    const QRect whole(0, 0, 320, document.record().Height);
    command("fxSineB");
    ASSERT_TRUE(dialog.isVisible());
    // Each slider change marks a preview as pending. The picture already differs from before, but
    // it is compared with the expected result only after PreviewDue has run the pending preview.
    dialog.setParameter(0, 9);
    dialog.setParameter(2, 12);
    EXPECT_TRUE(dialog.previewPending());
    EffectParams changed = FindEffect(38)->defaults();
    changed.set(SineWaveUpDownPeaks, 9);
    changed.set(SineWaveUpDownHeight, 12);
    // The preview starts from the picture as it was before the dialog opened.
    const auto expected = appliedDirectly(38, changed, whole, &before);
    ASSERT_NE(expected, before) << "the sine wave changes this picture";
    ASSERT_NE(pixels(), before);
    // Runs the pending preview at once instead of waiting out its delay.
    dialog.PreviewDue();
    EXPECT_EQ(pixels(), expected);

    dialog.close();
    // Closing keeps the last preview, and one undo returns the picture from before. This shows the
    // two previews replaced each other rather than stacking up.
    command("EditUndo");
    EXPECT_EQ(pixels(), before);
}

// OK keeps the result as one undo step, the change not yet previewed
// included; Cancel and Escape put the picture back without an undo step;
// the close button keeps the last preview as before.
TEST_F(EffectsFixture, TheDialogsExits)
{
    const auto before = pixels();
    const QRect whole(0, 0, 320, document.record().Height);
    EffectParams changed = FindEffect(38)->defaults();
    changed.set(SineWaveUpDownPeaks, 9);
    const auto expected = appliedDirectly(38, changed, whole, &before);
    ASSERT_NE(expected, before) << "the sine wave changes this picture";
    // Each exit has a name, an action that leaves the dialog, and whether the result should be
    // kept.
    const struct {
        const char* Name;
        std::function<void()> Leave;
        bool Kept;
    } exits[] = {
        {"OK", [&] { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }, true},
        {"Cancel", [&] { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); }, false},
        {"Escape", [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }, false},
        {"close button", [&] { dialog.close(); }, true},
    };
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.Name);
        // Modified is cleared at the start of each round, so the check after leaving shows whether
        // this round marked the picture.
        document.record().Modified = false;
        command("fxSineB");
        dialog.setParameter(0, 9);
        // The close button keeps only what has already been previewed, so it needs PreviewDue
        // first. OK is left with the preview still pending, to show that OK applies the change not
        // yet previewed. Cancel and Escape restore the picture either way.
        if (exit.Kept && std::string(exit.Name) != "OK")
            dialog.PreviewDue();
        exit.Leave();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(pixels(), exit.Kept ? expected : before);
        EXPECT_EQ(document.record().Modified, exit.Kept);
        // After a kept exit, one undo restores the picture from before, which also resets it for
        // the next round.
        if (exit.Kept) {
            command("EditUndo");
            EXPECT_EQ(pixels(), before) << "one undo step";
        }
    }
}

TEST_F(EffectsFixture, TheKeyboardGoesToTheDialog)
{
    command("fxSineB");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Once the dialog is the active window, focus must be on the first slider, so that keys act on
    // the dialog.
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QSlider*>("tbPar1"));
    dialog.close();
}

TEST_F(EffectsFixture, RepeatRunsTheLastEffectWithTheSlidersWithoutTheDialog)
{
    command("fxSineB");
    dialog.setParameter(1, 20);
    dialog.close(); // within the preview delay: no further preview
    EXPECT_FALSE(dialog.previewPending());
    const auto afterDialog = pixels();

    // Repeat must use the last slider values. Here LeftRightPeaks is 20, applied over the current
    // selection to the picture as the dialog left it.
    EffectParams changed = FindEffect(38)->defaults();
    changed.set(SineWaveLeftRightPeaks, 20);
    const auto expected = appliedDirectly(38, changed, document.selection().Area);
    ASSERT_NE(expected, afterDialog) << "the repeated sine wave changes this picture";
    command("fxRepeat");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(pixels(), expected);
    EXPECT_EQ(repeat().text(), "Repeat Sine Wave");

    command("EditUndo");
    EXPECT_EQ(pixels(), afterDialog);
}

TEST_F(EffectsFixture, AMenuCommandEndsASeriesOfPreviews)
{
    command("fxTwist");
    const auto twisted = pixels();
    // Triggering another effect while the Twist dialog is open must close that dialog. One undo
    // then removes only Negative and leaves the twisted picture, so the twist was kept as its own
    // step.
    command("fxNegative"); // from the menu while the Twist dialog is open
    EXPECT_FALSE(dialog.isVisible());
    command("EditUndo");
    EXPECT_EQ(pixels(), twisted);
}

TEST(EffectMenus, EveryEffectHasItsActionAndMenuEntry)
{
    // Entries with a Name are commands and are recorded with the title of the submenu holding
    // them, or an empty title at the top level. Entries without a Name are submenus, walked
    // recursively with their own title.
    std::function<void(const std::vector<MenuEntry>&, const char*, std::map<std::string, std::string>&)> collect =
        [&](const std::vector<MenuEntry>& entries, const char* submenu, std::map<std::string, std::string>& found) {
            for (const MenuEntry& entry : entries) {
                if (entry.Name != nullptr)
                    found[entry.Name] = submenu != nullptr ? submenu : "";
                else
                    collect(entry.Submenu, entry.SubmenuTitle, found);
            }
        };
    std::map<std::string, std::string> found;
    for (const MenuSpec& menu : MainMenu())
        collect(menu.Entries, nullptr, found);

    // For each effect, a command must exist for its action with the same caption. The action must
    // also appear in the menu under the effect's submenu, or at the top level when Submenu is
    // null.
    for (const EffectSpec& effect : Effects()) {
        const CommandSpec* command = FindCommand(effect.Action);
        ASSERT_NE(command, nullptr) << effect.Action;
        EXPECT_EQ(std::string(command->Caption), effect.Caption);
        ASSERT_TRUE(found.count(effect.Action)) << effect.Action;
        EXPECT_EQ(found[effect.Action], effect.Submenu != nullptr ? effect.Submenu : "") << effect.Action;
    }
}

} // namespace
} // namespace qw::test
