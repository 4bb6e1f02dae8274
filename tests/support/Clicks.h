#pragma once

#include <QAbstractButton>
#include <QtTest>

// Clicks a button with the mouse, as the user does, after checking that the user could: the
// button is there, shown and enabled.
inline void clickButton(QAbstractButton* button)
{
    QVERIFY2(button && button->isVisible() && button->isEnabled(),
             button ? qPrintable(button->objectName()) : "no button");
    QTest::mouseClick(button, Qt::LeftButton);
}

// The same for a dialog's button found by its object name.
inline void clickButton(QWidget* dialog, const char* buttonName)
{
    auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(buttonName));
    QVERIFY2(button, buttonName);
    clickButton(button);
}
