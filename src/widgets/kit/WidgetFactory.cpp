#include "widgets/kit/WidgetFactory.h"

#include "widgets/kit/ClickableLabel.h"
#include "widgets/kit/OneLineValidator.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent)
{
    return makeNamed<QPushButton>(name, caption, parent);
}

QPushButton* makePictureButton(const char* name, QStyle::StandardPixmap picture, const QString& description,
                               QWidget* parent)
{
    QPushButton* button = makeButton(name, QString(), parent);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolTip(description);
    button->setAccessibleName(description);
    return button;
}

QPushButton* makeOkButton(QWidget* dialog)
{
    QPushButton* button = makeButton("OKButton", QStringLiteral("OK"), dialog);
    button->setDefault(true);
    return button;
}

QPushButton* makeCancelButton(QWidget* dialog)
{
    return makeButton("CancelButton", QStringLiteral("Cancel"), dialog);
}

void letEnterAlwaysMeanOk(QDialog* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

QLabel* makeLabel(const char* name, const QString& caption, QWidget* parent)
{
    return makeNamed<QLabel>(name, caption, parent);
}

QLabel* makePicture(const char* name, QWidget* parent)
{
    auto* picture = makeNamed<QLabel>(name, parent);
    picture->setScaledContents(true);
    return picture;
}

namespace {
// The completer of a window's editable boxes: one for all of them, kept by the window, with
// nothing to complete from.
QCompleter* noCompletion(QWidget* parent)
{
    QWidget* window = parent->window();
    auto* completer = window->findChild<QCompleter*>(QString(), Qt::FindDirectChildrenOnly);
    return completer ? completer : new QCompleter(window);
}
} // namespace

QLineEdit* makeOneLineBox(const char* name, QWidget* parent)
{
    auto* box = makeNamed<QLineEdit>(name, parent);
    box->setValidator(new OneLineValidator(box));
    return box;
}

QComboBox* makeEditableCombo(const char* name, QWidget* parent)
{
    auto* box = makeNamed<QComboBox>(name, parent);
    // Typing completes nothing: what the user types is what the box holds. An edit line that
    // comes with a completer of its own keeps it, so the box builds none over its items.
    auto* edit = new QLineEdit(box);
    edit->setCompleter(noCompletion(parent));
    // Giving the box its edit line makes it editable without building its drop-down list
    // before the user first opens it.
    box->setLineEdit(edit);
    edit->setValidator(new OneLineValidator(edit));
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QPlainTextEdit* makeLongTextBox(const char* name, QWidget* parent)
{
    auto* box = makeNamed<QPlainTextEdit>(name, parent);
    // A word wider than the box runs past its edge: breaking a word of a megabyte takes minutes.
    box->setWordWrapMode(QTextOption::WordWrap);
    return box;
}

ClickableLabel* makeLinkCaption(const char* name, const QString& text, QWidget* parent)
{
    auto* link = makeNamed<ClickableLabel>(name, text, parent);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(palette);
    return link;
}
