#include "ui/FocusAfterDialogs.h"

#include "ui/EditorContext.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace qw {

FocusAfterDialogs::FocusAfterDialogs(EditorContext& editor, QObject* parent) : QObject(parent), editor_(editor)
{
    qApp->installEventFilter(this);
}

bool FocusAfterDialogs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        const auto* dialog = qobject_cast<QDialog*>(watched);
        // Checked once the toolkit has finished its own activation after the hide.
        if (dialog != nullptr && dialog->isModal())
            QTimer::singleShot(0, this, &FocusAfterDialogs::returnFocusIfLost);
    }
    return QObject::eventFilter(watched, event);
}

void FocusAfterDialogs::returnFocusIfLost()
{
    if (QApplication::activeWindow() == nullptr && QApplication::activeModalWidget() == nullptr)
        editor_.focusActiveDocument();
}

} // namespace qw
