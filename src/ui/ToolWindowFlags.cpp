#include "ui/ToolWindowFlags.h"

#include <QEvent>
#include <QWidget>

namespace qw {
namespace {

// The window type reaches the native window only once there is one: when
// the window is first shown, before it is mapped.
class TypeOnFirstShow : public QObject {
public:
    explicit TypeOnFirstShow(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void MakeToolWindow(QWidget& window)
{
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    new TypeOnFirstShow(window);
}

} // namespace qw
