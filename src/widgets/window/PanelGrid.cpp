/*
 * Builds the frames of the main window's option panels and the captioned grids of controls inside
 * them. makePanel places a group box by absolute geometry. A PanelGrid then creates each control
 * as a child of that panel and pairs it with a caption label in its own QGridLayout. The grid is
 * made without a parent, so it lays nothing out until it is set on a widget or nested in another
 * layout. The readme helpers build the read-only text column that sits beside an option grid.
 */
#include "widgets/window/PanelGrid.h"

#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/Twips.h"
#include "widgets/kit/WidgetFactory.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
// Both widths are in twips and are converted by twipsToPixels when each box is made, so text boxes
// and choice boxes come out the same width and line up down a column.
constexpr int TextBoxWidth_twips = 855;
constexpr int ChoiceBoxWidth_twips = 855;
} // namespace

QGroupBox* makePanel(const char* name, const QString& caption, QWidget* surface, const QRect& place)
{
    auto* panel = makeNamed<QGroupBox>(name, caption, surface);
    panel->setGeometry(place);
    // Auto-fill paints the group box's background with its own palette's window colour, so the
    // surface behind the panel does not show through.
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

// Grid column n becomes caption cell 2n and control cell 2n + 1: column 1 puts the caption in grid
// column 2 and the control in 3. The buddy lets a mnemonic in the caption move focus to the
// control. Left alignment keeps the control at its own width instead of filling the cell.
void PanelGrid::place(int row, int column, const QString& captionText, QWidget* control)
{
    QLabel* label = caption(row, 2 * column, captionText);
    label->setBuddy(control);
    m_grid->addWidget(control, row, 2 * column + 1, Qt::AlignLeft);
}

ClassicCheckBox* PanelGrid::checkBox(int row, int column, const char* name, const QString& captionText)
{
    auto* box = makeNamed<ClassicCheckBox>(name, m_panel);
    place(row, column, captionText, box);
    return box;
}

QLineEdit* PanelGrid::textBox(int row, int column, const char* name, const QString& captionText)
{
    QLineEdit* box = makeOneLineBox(name, m_panel);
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
    QPlainTextEdit* box = makeLongTextBox(name, panel);
    box->setReadOnly(true);
    return box;
}

// Stretch factor 1 gives the readme all spare height, while the link keeps its size and sits at
// the right under it.
QVBoxLayout* makeReadmeColumn(QWidget* panel, const QString& caption, QWidget* readme, QWidget* link)
{
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(caption, panel));
    column->addWidget(readme, 1);
    column->addWidget(link, 0, Qt::AlignRight);
    return column;
}
