// The Tools window needs no main window: it talks to the editor only through
// EditorContext, which a small fake stands in for here.
#include "support/GuiTest.h"

#include "ui/EditorContext.h"
#include "edit/ToolCursors.h"
#include "ui/edit/ToolsWindow.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace qw::test {
namespace {

// Records what the window asks of the editor, in order.
class FakeEditor : public EditorContext {
public:
    // Returned by editor(); the tests read the current tool and the button flag from it.
    EditorState State;
    DocumentRecord Record;
    // Cleared to model an editor with no document: activeRecord then returns null.
    bool DocumentOpen = true;
    // Each call the window makes on the editor adds one entry, so the tests check both which calls
    // happen and their order.
    QStringList Calls;
    QImage LastCursor;

    EditorState& editor() override { return State; }
    QAction* action(const char* name) const override
    {
        // Creates an action on first request for a name and keeps owning it in actions_, so every
        // later request for that name returns the same pointer; the map is mutable because action
        // is const.
        std::unique_ptr<QAction>& action = actions_[name];
        if (!action)
            action = std::make_unique<QAction>(name);
        return action.get();
    }
    UserPrompts& prompts() override { return prompts_; }
    DocumentRecord* activeRecord() override { return DocumentOpen ? &Record : nullptr; }
    void setPictureCursor(const QCursor& cursor) override
    {
        Calls << "cursor";
        // Kept as an image so tests can compare it pixel for pixel with the image of the expected
        // tool cursor.
        LastCursor = cursor.pixmap().toImage();
    }
    void hideSelectionMarker() override { Calls << "hide marker"; }
    void setSelectionCommandsEnabled(bool enabled) override { Calls << QString("cut and copy %1").arg(enabled ? "on" : "off"); }
    void showLayerChoice(int index) override { Calls << QString("layer %1").arg(index); }
    void focusActiveDocument() override { Calls << "focus"; }

private:
    mutable std::map<std::string, std::unique_ptr<QAction>> actions_;
    ScriptedPrompts prompts_;
};

TEST(ToolsWindowAlone, AButtonChoosesTheToolForTheActiveDocument)
{
    TestApplication();
    FakeEditor editor;
    ToolsWindow tools(editor, nullptr);
    const ToolButtonSpec& line = *ToolButtonFor(LineTool);

    tools.button(line.SelectsTool)->click();
    EXPECT_EQ(editor.State.Tools.CurrentTool, LineTool);
    EXPECT_EQ(editor.Record.Tool, LineTool);
    // The button sets the tool in both the shared state and the document's record, and gives the
    // picture the cursor named by the button's spec.
    EXPECT_EQ(editor.LastCursor, ToolCursor(line.Cursor).pixmap().toImage());
    EXPECT_EQ(editor.Calls, QStringList({"cursor", "focus"}));
}

TEST(ToolsWindowAlone, LeavingTheSelectionToolEndsTheSelection)
{
    TestApplication();
    FakeEditor editor;
    ToolsWindow tools(editor, nullptr);
    tools.selectTool(SelectionTool);
    EXPECT_EQ(editor.Calls, QStringList({"cursor", "hide marker", "focus"})) << "a new selection starts empty";
    // Pretend a drag is under way; leaving the selection tool must clear this flag.
    editor.State.Tools.ButtonDown = true;

    editor.Calls.clear();
    tools.selectTool(BrushTool);
    // Leaving the selection tool hides the marker and turns Cut and Copy off before the new cursor
    // is set.
    EXPECT_EQ(editor.Calls, QStringList({"hide marker", "cut and copy off", "cursor", "focus"}));
    EXPECT_FALSE(editor.State.Tools.ButtonDown);
}

TEST(ToolsWindowAlone, WithoutADocumentOnlyTheToolChanges)
{
    TestApplication();
    FakeEditor editor;
    editor.DocumentOpen = false;
    ToolsWindow tools(editor, nullptr);

    tools.selectTool(FillTool);
    EXPECT_EQ(editor.State.Tools.CurrentTool, FillTool);
    // With no active record there is no cursor to set and no record to update, so only focus is
    // asked for.
    EXPECT_EQ(editor.Calls, QStringList({"focus"}));

    editor.Calls.clear();
    // RestoreTool has no record to read a tool from, so it asks nothing of the editor.
    tools.RestoreTool();
    EXPECT_TRUE(editor.Calls.isEmpty());
}

TEST(ToolsWindowAlone, RestoreToolBringsBackTheDocumentsTool)
{
    TestApplication();
    FakeEditor editor;
    // Set before the window exists, so RestoreTool must read it from the record.
    editor.Record.Tool = EllipseTool;
    ToolsWindow tools(editor, nullptr);

    tools.RestoreTool();
    EXPECT_EQ(editor.State.Tools.CurrentTool, EllipseTool);
    // The current tool's button is the one with autoRaise off.
    EXPECT_FALSE(tools.button(EllipseTool)->autoRaise());
}

} // namespace
} // namespace qw::test
