#pragma once

#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace qw::test {

// The radio item of the remap dialog with the text.
inline QRadioButton* DialogItem(const QWidget& dialog, const QString& text)
{
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << "no item " << text.toStdString();
    return nullptr;
}

// Clicks the item's round indicator: a click beside its text would miss.
inline void ChooseDialogItem(const QWidget& dialog, const QString& text)
{
    QRadioButton* button = DialogItem(dialog, text);
    QTest::mouseClick(button, Qt::LeftButton, {}, {6, button->height() / 2});
}

} // namespace qw::test
