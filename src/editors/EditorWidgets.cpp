/*
 * Makes the captions and push buttons of the editor dialogs, each parented to the dialog and named
 * so it can be found.
 */
#include "editors/EditorWidgets.h"

#include <QLabel>
#include <QPushButton>

QLabel* makeLabel(QWidget* dialog, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, dialog);
    label->setObjectName(name);
    return label;
}

QPushButton* makeButton(QWidget* dialog, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, dialog);
    button->setObjectName(name);
    // With auto-default off, a focused button does not take Enter; only the default button set
    // below does.
    button->setAutoDefault(false);
    return button;
}

QPushButton* makeOkButton(QWidget* dialog)
{
    QPushButton* button = makeButton(dialog, QStringLiteral("OKButton"), QStringLiteral("OK"));
    button->setDefault(true);
    return button;
}

QPushButton* makeCancelButton(QWidget* dialog)
{
    return makeButton(dialog, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
}

QPushButton* makePictureButton(QWidget* dialog, const QString& name, QStyle::StandardPixmap picture,
                               const QString& description)
{
    QPushButton* button = makeButton(dialog, name, QString());
    button->setIcon(dialog->style()->standardIcon(picture));
    button->setToolTip(description);
    // A picture button has no caption, so the description is also given as the accessible name.
    button->setAccessibleName(description);
    return button;
}
