#pragma once

#include <QStyle>

class QLabel;
class QPushButton;
class QString;
class QWidget;

// A caption carrying its control name.
QLabel* makeLabel(QWidget* dialog, const QString& name, const QString& caption);

// Push buttons of the editor dialogs. Each carries its control name. Only the OK button answers
// Enter, whichever button has the focus; Escape closes the dialog as Cancel does.
QPushButton* makeButton(QWidget* dialog, const QString& name, const QString& caption);
QPushButton* makeOkButton(QWidget* dialog);
QPushButton* makeCancelButton(QWidget* dialog);

// A button that shows a picture instead of a caption; the description is its tool tip and the
// name screen readers announce.
QPushButton* makePictureButton(QWidget* dialog, const QString& name, QStyle::StandardPixmap picture,
                               const QString& description);
