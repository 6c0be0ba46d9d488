#include "app/WhenExposed.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qw {
namespace {

// Waits for the first exposure of a window, then lets the action run once
// the exposure has been handled.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWindow* window, std::function<void()> action) : QObject(window), action_(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void RunWhenExposed(QWidget& window, std::function<void()> action)
{
    window.winId(); // makes the native window, whose exposure is watched
    QWindow* handle = window.windowHandle();
    if (handle->isExposed())
        QTimer::singleShot(0, &window, std::move(action));
    else
        new ExposureWatch(handle, std::move(action));
}

} // namespace qw
