#pragma once

#include "edit/ToolState.h"

#include <QWidget>

#include <vector>

class QToolButton;

namespace qw {

class EditorContext;

// The eight tool buttons in one column, with a money-green square behind
// the button of the current tool.
class ToolsWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int ButtonSize = 26;
    static constexpr QRgb MoneyGreen = 0xFFC0DCC0; // RGB 192, 220, 192

    ToolsWindow(EditorContext& editor, QWidget* parent);

    // The click of every tool button, and the way the key letters and the
    // edit commands choose a tool. Any running selection or floating paste
    // ends first.
    void selectTool(Tool tool);

    // Selects the active document's remembered tool again, as its button
    // would; a remembered floating paste is not brought back.
    void RestoreTool();

    QToolButton* button(Tool tool) const;

protected:
    bool event(QEvent* event) override;

private:
    void endSelection();

    EditorContext& editor_;
    std::vector<QToolButton*> buttons_; // top to bottom
    QWidget* currentMark_ = nullptr;    // the green square behind the current button
};

} // namespace qw
