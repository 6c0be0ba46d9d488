#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace qw::test {

// Answers the next modal dialog of a type from inside its own loop, as the
// user would. When another modal window shows first (a message, a dialog a
// change brought in), it is closed and the test fails; the expected dialog
// is still answered if it follows, so exec() returns rather than waiting for
// ever. A few such windows at most: a program that keeps opening them fails
// with the last one left to the test's time limit.
template <typename Dialog> void WhenShown(std::function<void(Dialog&)> answer, int unexpectedWindowsLeft = 8)
{
    QTimer::singleShot(0, [answer, unexpectedWindowsLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(modal)) {
            answer(*dialog);
            return;
        }
        ADD_FAILURE() << "the expected " << Dialog::staticMetaObject.className() << " is not showing, but "
                      << (modal != nullptr ? modal->metaObject()->className() : "no modal window");
        if (modal == nullptr)
            return;
        modal->close();
        if (unexpectedWindowsLeft > 0)
            WhenShown<Dialog>(answer, unexpectedWindowsLeft - 1);
    });
}

} // namespace qw::test
