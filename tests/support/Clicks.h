#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

// Where the user clicks a button: a check box or an option button on its box, which every style
// takes for a click (some take only the box and the caption's text, not the rest of the
// control); any other button in its middle.
inline QPoint clickPoint(QAbstractButton* button)
{
    const bool hasBox = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    if (!hasBox)
        return button->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle::SubElement box =
        qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
    return button->style()->subElementRect(box, &option, button).center();
}

// Clicks a button with the mouse, as the user does, after checking that the user could: the
// button is there, shown and enabled.
inline void clickButton(QAbstractButton* button)
{
    QVERIFY2(button && button->isVisible() && button->isEnabled(),
             button ? qPrintable(button->objectName()) : "no button");
    QTest::mouseClick(button, Qt::LeftButton, {}, clickPoint(button));
}

// The same for a dialog's button found by its object name.
inline void clickButton(QWidget* dialog, const char* buttonName)
{
    auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(buttonName));
    QVERIFY2(button, buttonName);
    clickButton(button);
}
