#include "ui/edit/ToolsWindow.h"

#include "ui/EditorContext.h"
#include "ui/ToolWindowFlags.h"
#include "core/DocumentRecord.h"
#include "edit/ToolCursors.h"
#include "edit/ToolState.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QToolButton>

namespace qw {
namespace {

constexpr int Margin = 2;

} // namespace

ToolsWindow::ToolsWindow(EditorContext& editor, QWidget* parent) : QWidget(parent), editor_(editor)
{
    MakeToolWindow(*this);
    setWindowTitle("Tools");
    setObjectName("Tools");

    currentMark_ = new QWidget(this);
    currentMark_->setObjectName("CurrentToolMark");
    currentMark_->setFixedSize(ButtonSize, ButtonSize);
    currentMark_->setAutoFillBackground(true);
    QPalette green = currentMark_->palette();
    green.setColor(QPalette::Window, QColor::fromRgb(MoneyGreen));
    green.setColor(QPalette::Button, QColor::fromRgb(MoneyGreen));
    currentMark_->setPalette(green);
    currentMark_->move(Margin, Margin);

    int top = Margin;
    for (const ToolButtonSpec& item : ToolButtons()) {
        auto* button = new QToolButton(this);
        button->setObjectName(item.Name);
        button->setFixedSize(ButtonSize, ButtonSize);
        button->move(Margin, top);
        button->setIcon(ToolIcon(item.SelectsTool));
        button->setIconSize(QSize(22, 22));
        const QStringList hint = QString(item.Hint).split('|');
        button->setToolTip(hint.front());
        button->setStatusTip(hint.back());
        button->setAutoRaise(true);
        // The raised face of the current button would hide the green mark
        // behind it; the face takes the mark's colour instead.
        button->setPalette(green);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, tool = item.SelectsTool] { selectTool(tool); });
        buttons_.push_back(button);
        top += ButtonSize;
    }
    buttons_.front()->setAutoRaise(false);
    setFixedSize(ButtonSize + 2 * Margin, top + Margin);
    connect(editor.action("ViewTools"), &QAction::triggered, this, &QWidget::setVisible);
}

QToolButton* ToolsWindow::button(Tool tool) const
{
    const auto buttons = ToolButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].SelectsTool == tool)
            return buttons_[i];
    return nullptr;
}

void ToolsWindow::selectTool(Tool tool)
{
    ToolState& tools = editor_.editor().Tools;
    if (tools.CurrentTool == SelectionTool || tools.CurrentTool == FloatingPasteTool)
        endSelection();
    for (QToolButton* button : buttons_)
        button->setAutoRaise(true);
    const ToolButtonSpec* item = ToolButtonFor(tool);
    if (item == nullptr)
        return;

    tools.CurrentTool = item->SelectsTool;
    if (DocumentRecord* record = editor_.activeRecord()) {
        editor_.setPictureCursor(ToolCursor(item->Cursor));
        // A new selection starts empty. The drawing tools' pixel cursor is
        // sized and shown by the mouse handling, at high zoom only.
        if (item->SelectsTool == SelectionTool)
            editor_.hideSelectionMarker();
        record->Tool = tools.CurrentTool;
    }
    QToolButton* sender = button(tool);
    currentMark_->move(sender->pos());
    sender->setAutoRaise(false);

    // Putting the pointer where it is makes the new cursor show at once,
    // without waiting for the mouse to move.
    QCursor::setPos(QCursor::pos());
    editor_.focusActiveDocument();
}

void ToolsWindow::endSelection()
{
    editor_.hideSelectionMarker();
    editor_.setSelectionCommandsEnabled(false);
    editor_.editor().Tools.ButtonDown = false;
}

void ToolsWindow::RestoreTool()
{
    const DocumentRecord* record = editor_.activeRecord();
    if (record == nullptr)
        return;
    if (ToolButtonFor(static_cast<Tool>(record->Tool)) != nullptr)
        selectTool(static_cast<Tool>(record->Tool));
}

bool ToolsWindow::event(QEvent* event)
{
    // The long hints belong in the main window's status bar, even though
    // this window is a window of its own.
    if (event->type() == QEvent::StatusTip && parentWidget() != nullptr)
        return QCoreApplication::sendEvent(parentWidget(), event);
    return QWidget::event(event);
}

} // namespace qw
