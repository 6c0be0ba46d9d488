#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace qw::test {

// Answers the next modal dialog of a type from inside its own loop, as the
// user would. When another modal window shows instead (a message, a dialog
// the change brought in), it is closed and the test fails: exec() returns
// rather than waiting for ever.
template <typename Dialog> void WhenShown(std::function<void(Dialog&)> answer)
{
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog == nullptr) {
            ADD_FAILURE() << "the expected " << Dialog::staticMetaObject.className() << " is not showing, but "
                          << (modal != nullptr ? modal->metaObject()->className() : "no modal window");
            if (modal != nullptr)
                modal->close();
            return;
        }
        answer(*dialog);
    });
}

} // namespace qw::test
