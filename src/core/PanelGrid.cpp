#include "core/PanelGrid.h"

#include "core/ClassicCheckBox.h"
#include "core/ClickableLabel.h"
#include "core/Twips.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int TextBoxWidth_twips = 855;
constexpr int ChoiceBoxWidth_twips = 855;
} // namespace

QGroupBox* makePanel(const char* name, const QString& caption, QWidget* surface, const QRect& place)
{
    auto* panel = new QGroupBox(caption, surface);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(place);
    panel->setAutoFillBackground(true);
    return panel;
}

PanelGrid::PanelGrid(QWidget* panel) : m_panel(panel), m_grid(new QGridLayout)
{
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(2);
}

QLabel* PanelGrid::caption(int row, int gridColumn, const QString& text)
{
    auto* label = new QLabel(text, m_panel);
    m_grid->addWidget(label, row, gridColumn);
    return label;
}

void PanelGrid::place(int row, int column, const QString& captionText, QWidget* control)
{
    QLabel* label = caption(row, 2 * column, captionText);
    label->setBuddy(control);
    m_grid->addWidget(control, row, 2 * column + 1, Qt::AlignLeft);
}

ClassicCheckBox* PanelGrid::checkBox(int row, int column, const char* name, const QString& captionText)
{
    auto* box = new ClassicCheckBox(m_panel);
    box->setObjectName(QLatin1String(name));
    place(row, column, captionText, box);
    return box;
}

QLineEdit* PanelGrid::textBox(int row, int column, const char* name, const QString& captionText)
{
    auto* box = new QLineEdit(m_panel);
    box->setObjectName(QLatin1String(name));
    box->setFixedWidth(twipsToPixels(TextBoxWidth_twips));
    place(row, column, captionText, box);
    return box;
}

QComboBox* PanelGrid::choiceBox(int row, int column, const char* name, const QString& captionText)
{
    QComboBox* box = makeEditableCombo(name, m_panel);
    box->setFixedWidth(twipsToPixels(ChoiceBoxWidth_twips));
    place(row, column, captionText, box);
    return box;
}

QPlainTextEdit* makeReadmeBox(const char* name, QWidget* panel)
{
    auto* box = new QPlainTextEdit(panel);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word wider than the box runs past its edge: breaking a word of a megabyte takes minutes.
    box->setWordWrapMode(QTextOption::WordWrap);
    return box;
}

ClickableLabel* makeLinkCaption(const char* name, const QString& text, QWidget* panel)
{
    auto* link = new ClickableLabel(text, panel);
    link->setObjectName(QLatin1String(name));
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(palette);
    return link;
}

namespace {
// The completer of a window's editable boxes: one for all of them, with nothing to complete from.
QCompleter* noCompletion(QWidget* parent)
{
    const QString name = QStringLiteral("noCompletion");
    QWidget* window = parent->window();
    auto* completer = window->findChild<QCompleter*>(name, Qt::FindDirectChildrenOnly);
    if (!completer) {
        completer = new QCompleter(window);
        completer->setObjectName(name);
    }
    return completer;
}
} // namespace

QComboBox* makeEditableCombo(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // Typing completes nothing: what the user types is what the box holds. An edit line that
    // comes with a completer of its own keeps it, so the box builds none over its items.
    auto* edit = new QLineEdit(box);
    edit->setCompleter(noCompletion(parent));
    // Giving the box its edit line makes it editable without building its drop-down list
    // before the user first opens it.
    box->setLineEdit(edit);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QVBoxLayout* makeReadmeColumn(QWidget* panel, const QString& caption, QWidget* readme, QWidget* link)
{
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(caption, panel));
    column->addWidget(readme, 1);
    column->addWidget(link, 0, Qt::AlignRight);
    return column;
}
