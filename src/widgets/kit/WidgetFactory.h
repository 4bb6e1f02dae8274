#pragma once

#include <QLatin1String>
#include <QString>
#include <QStyle>

#include <utility>

class ClickableLabel;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The makers of the program's controls. Each takes the control's name first: the name that tests
// and automation find the control by, given here once, where the control is made.

// Any control, made from the arguments and given its name.
template <typename Widget, typename... Arguments> Widget* makeNamed(const char* name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent);

// A button that shows a picture instead of a caption; the description is its tool tip and the
// name screen readers announce.
QPushButton* makePictureButton(const char* name, QStyle::StandardPixmap picture, const QString& description,
                               QWidget* parent);

// A dialog's "OK" button, which Enter clicks, and its "Cancel" button.
QPushButton* makeOkButton(QWidget* dialog);
QPushButton* makeCancelButton(QWidget* dialog);

// Makes Enter click the dialog's OK button whichever of its buttons has the focus: a focused
// button no longer takes Enter for itself. Call it once every button of the dialog is made.
void letEnterAlwaysMeanOk(QDialog* dialog);

QLabel* makeLabel(const char* name, const QString& caption, QWidget* parent);

// A picture that is drawn at the size of its control.
QLabel* makePicture(const char* name, QWidget* parent);

// A box for one line of text. A line break pasted into it joins its lines (see OneLineValidator).
QLineEdit* makeOneLineBox(const char* name, QWidget* parent);

// An editable combo box: the user may type any text or pick an item; typing never adds items.
// Its text is kept on one line as a one-line box's is.
QComboBox* makeEditableCombo(const char* name, QWidget* parent);

// A box for a text of many lines, such as a readme, the message of the day or a list of names.
QPlainTextEdit* makeLongTextBox(const char* name, QWidget* parent);

// A caption that shows a web or mail address, underlined in blue, and reports clicks.
ClickableLabel* makeLinkCaption(const char* name, const QString& text, QWidget* parent);
