/*
 * Checks the Tools window inside a full main window: the layout and hints of its buttons, how a
 * button or a key letter selects a tool with its cursor and mark, how choosing a tool ends a
 * selection, how each document gets its own tool back, how closing the window and its View command
 * interact, and the brush size spin box. ToolsFixture builds on EditorFixture and reaches the main
 * window, the Tools window and the shared tool state. makeSelection puts a document into the state
 * the selection tool leaves, and selectionEnded checks that every part of that state is undone.
 */
#include "support/GuiTest.h"

#include "ui/view/PictureView.h"
#include "edit/ToolCursors.h"
#include "ui/edit/ToolsWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// The members are initialised in declaration order, so main must come before tools and state,
// which are read through it.
struct ToolsFixture : EditorFixture {
    MainWindow& main = *window;
    ToolsWindow& tools = *main.toolsWindow();
    ToolState& state = main.editor().Tools;


    QWidget* currentMark() const { return tools.findChild<QWidget*>("CurrentToolMark"); }

    // A selection as the selection tool leaves it: a frame shown, Cut and Copy on.
    void makeSelection(DocumentWindow& document)
    {
        // The tool is chosen before the selection is set, because choosing a tool ends any
        // selection already there.
        tools.selectTool(SelectionTool);
        document.selection() = Selection{QRect(0, 0, 20, 10), true, std::nullopt};
        main.setSelectionCommandsEnabled(true);
        state.ButtonDown = true;
    }

    bool selectionEnded(DocumentWindow& document) const
    {
        // Every part counts: the frame hidden, Cut, Copy and Select None off, and no button held.
        return !document.selection().Shown && !main.action("EditCut")->isEnabled() &&
               !main.action("EditCopy")->isEnabled() && !main.action("EditSelectNone")->isEnabled() &&
               !state.ButtonDown;
    }
};

QImage CursorImage(const QCursor& cursor) { return cursor.pixmap().toImage(); }

TEST(ToolsWindow, ButtonsStandInOneColumnWithTheirHints)
{
    ToolsFixture f;
    const char* order[] = {"PaintBrush", "FillFlood", "Dropper", "BLine", "BCircle", "BEllipse", "BRectangle", "Selection"};
    QPoint expected;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(order[i]);
        const auto* button = f.tools.findChild<QToolButton*>(order[i]);
        ASSERT_NE(button, nullptr);
        // Buttons are 26 pixels square and stacked with no gap, so button i sits 26 times i pixels
        // below the first: the fourth, BLine, is 78 pixels down.
        EXPECT_EQ(button->size(), QSize(26, 26));
        if (i == 0)
            expected = button->pos();
        EXPECT_EQ(button->pos(), expected + QPoint(0, 26 * i));
    }
    const auto* dropper = f.tools.findChild<QToolButton*>("Dropper");
    EXPECT_EQ(dropper->toolTip(), "Dropper Tool (D)");
    EXPECT_EQ(dropper->statusTip(), "Dropper Tool: Use to select active color.");
    EXPECT_EQ(f.currentMark()->palette().color(QPalette::Window), QColor(192, 220, 192));
}

TEST(ToolsWindow, EveryButtonSelectsItsToolCursorAndMark)
{
    ToolsFixture f;
    DocumentWindow& document = *f.newPicture(PictureType::Mic);
    for (const ToolButtonSpec& item : ToolButtons()) {
        SCOPED_TRACE(item.Name);
        f.tools.button(item.SelectsTool)->click();
        EXPECT_EQ(f.state.CurrentTool, item.SelectsTool);
        EXPECT_EQ(document.record().Tool, item.SelectsTool);
        // The mark follows the selected button to its position.
        EXPECT_EQ(f.currentMark()->pos(), f.tools.button(item.SelectsTool)->pos());
        for (const ToolButtonSpec& other : ToolButtons())
            EXPECT_EQ(f.tools.button(other.SelectsTool)->autoRaise(), other.SelectsTool != item.SelectsTool) << other.Name;
        EXPECT_EQ(CursorImage(document.view()->viewport()->cursor()), CursorImage(ToolCursor(item.Cursor)));
    }
}

TEST(ToolsWindow, AToolWithoutAButtonOnlyFlattensTheButtons)
{
    ToolsFixture f;
    DocumentWindow& document = *f.newPicture(PictureType::Mic);
    f.tools.selectTool(LineTool);
    f.tools.selectTool(FloatingPasteTool);
    // FloatingPasteTool has no button, so the tool in the state and in the record stays as it was.
    EXPECT_EQ(f.state.CurrentTool, LineTool);
    EXPECT_EQ(document.record().Tool, LineTool);
    for (const ToolButtonSpec& item : ToolButtons())
        EXPECT_TRUE(f.tools.button(item.SelectsTool)->autoRaise()) << item.Name;
}

TEST(ToolsWindow, ChoosingAnyToolEndsASelection)
{
    // Choosing another tool and choosing the selection tool again must both end the selection.
    for (const Tool next : {BrushTool, SelectionTool}) {
        SCOPED_TRACE(int(next));
        ToolsFixture f;
        DocumentWindow& document = *f.newPicture(PictureType::Mic);
        f.makeSelection(document);
        f.tools.selectTool(next);
        EXPECT_TRUE(f.selectionEnded(document));
        EXPECT_EQ(f.state.CurrentTool, next);
    }
}

TEST(ToolsWindow, ADrawingToolLeavesTheEditCommandsAlone)
{
    ToolsFixture f;
    f.newPicture(PictureType::Mic);
    f.tools.selectTool(LineTool);
    f.main.setSelectionCommandsEnabled(true);
    f.tools.selectTool(FillTool);
    // Only leaving the selection tool turns the edit commands off; moving between drawing tools
    // leaves them as they are.
    EXPECT_TRUE(f.main.action("EditCopy")->isEnabled());
}

TEST(ToolsWindow, EachDocumentGetsItsRememberedToolBack)
{
    ToolsFixture f;
    DocumentWindow* first = f.newPicture(PictureType::Mic);
    f.tools.selectTool(DropperTool);
    DocumentWindow* second = f.newPicture(PictureType::Cin);
    EXPECT_EQ(f.state.CurrentTool, BrushTool); // a new document starts with the brush
    f.tools.selectTool(LineTool);

    // A document's window is its sub-window's child, so parentWidget gives the sub-window to
    // activate; activating it brings back the tool that document last had.
    f.main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    EXPECT_EQ(f.state.CurrentTool, DropperTool);
    EXPECT_FALSE(f.tools.button(DropperTool)->autoRaise());
    f.main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(second->parentWidget()));
    EXPECT_EQ(f.state.CurrentTool, LineTool);
}

TEST(ToolsWindow, ARememberedFloatingPasteIsNotBroughtBack)
{
    ToolsFixture f;
    DocumentWindow& document = *f.newPicture(PictureType::Mic);
    f.tools.selectTool(RectangleTool);
    // The record holds a tool that has no button; RestoreTool must leave the current tool as it is
    // rather than bring it back.
    document.record().Tool = FloatingPasteTool;
    f.tools.RestoreTool();
    EXPECT_EQ(f.state.CurrentTool, RectangleTool);
}

TEST(ToolsWindow, KeyLettersChooseTools)
{
    ToolsFixture f;
    DocumentWindow& document = *f.newPicture(PictureType::Mic);
    // Keys are given in both cases to show either case chooses the tool.
    const std::pair<char, Tool> keys[] = {{'d', DropperTool}, {'P', BrushTool}, {'f', FillTool},
                                          {'L', LineTool},    {'c', CircleTool}, {'E', EllipseTool},
                                          {'r', RectangleTool}, {'S', SelectionTool}};
    for (const auto& [key, tool] : keys) {
        SendKey(&document, QString(QChar(key)));
        EXPECT_EQ(f.state.CurrentTool, tool) << key;
        EXPECT_EQ(document.record().Tool, tool) << key;
    }
    // Keys with no tool, including the null character, leave the last tool chosen, the selection
    // tool from the table above.
    for (const char other : {'q', '1', '\0'}) {
        SendKey(&document, QString(QChar(other)));
        EXPECT_EQ(f.state.CurrentTool, SelectionTool) << int(other);
    }
}

TEST(ToolsWindow, ClosingItLeavesItsViewCommandChecked)
{
    ToolsFixture f;
    f.newPicture(PictureType::Mic);
    QAction* view = f.main.action("ViewTools");
    ASSERT_TRUE(f.tools.isVisible());
    f.tools.close();
    // Closing the window itself does not uncheck the command; only triggering the command toggles
    // both.
    EXPECT_TRUE(view->isChecked());

    view->trigger(); // unchecks and hides
    EXPECT_FALSE(view->isChecked());
    EXPECT_FALSE(f.tools.isVisible());
    view->trigger();
    EXPECT_TRUE(f.tools.isVisible());
}

TEST(BrushSize, OnlyOneToThreeAndNotTyped)
{
    ToolsFixture f;
    f.newPicture(PictureType::Mic);
    QSpinBox& size = *f.main.brushSize();
    EXPECT_EQ(size.value(), 1);
    // The text field is read-only, so the size can change only through the steps.
    EXPECT_TRUE(size.findChild<QLineEdit*>()->isReadOnly());
    size.stepDown();
    EXPECT_EQ(size.value(), 1);
    for (int i = 0; i < 4; ++i)
        size.stepUp();
    // Stepping is clamped to 1 to 3: one step down from 1 stays at 1 and four steps up stop at 3.
    EXPECT_EQ(size.value(), 3);
}

TEST(BrushSize, AClickHandsTheKeyboardBackAndReselectsTheTool)
{
    ToolsFixture f;
    DocumentWindow& document = *f.newPicture(PictureType::Mic);
    f.makeSelection(document);
    QSpinBox& size = *f.main.brushSize();
    // A release on the spin box's text field stands for the end of a click on it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(size.findChild<QLineEdit*>(), &release);
    EXPECT_TRUE(f.selectionEnded(document)); // the remembered selection tool starts afresh
    EXPECT_EQ(f.state.CurrentTool, SelectionTool);
    // The spin box stays enabled after handing the keyboard back.
    EXPECT_TRUE(size.isEnabled());
}

} // namespace
} // namespace qw::test
