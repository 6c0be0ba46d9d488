#pragma once

#include <QWidget>

namespace qw {

class MainWindow;

// The eight tool buttons.
class ToolsWindow : public QWidget {
    Q_OBJECT

public:
    explicit ToolsWindow(MainWindow& main);

    // Selects the active document's remembered tool again.
    void RestoreTool();

private:
    MainWindow& main_;
};

} // namespace qw
