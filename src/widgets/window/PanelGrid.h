#pragma once

#include <QString>

class ClassicCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRect;
class QVBoxLayout;
class QWidget;

// A panel of the main window: a captioned frame at its place on the window's surface, filled
// with the light colours of an ordinary dialog whatever the surface around it.
QGroupBox* makePanel(const char* name, const QString& caption, QWidget* surface, const QRect& place);

// Rows of caption and control in a panel. Column n of the grid holds caption n in grid column
// 2n and its control in grid column 2n + 1. Check boxes are bare boxes beside their caption.
class PanelGrid {
public:
    explicit PanelGrid(QWidget* panel);

    QGridLayout* layout() const { return m_grid; }

    QLabel* caption(int row, int gridColumn, const QString& text);
    ClassicCheckBox* checkBox(int row, int column, const char* name, const QString& caption);
    QLineEdit* textBox(int row, int column, const char* name, const QString& caption);
    QComboBox* choiceBox(int row, int column, const char* name, const QString& caption);

private:
    void place(int row, int column, const QString& caption, QWidget* control);

    QWidget* m_panel;
    QGridLayout* m_grid;
};

// A read-only box that shows a readme text.
QPlainTextEdit* makeReadmeBox(const char* name, QWidget* panel);

// The readme column at the right of an option panel: its caption, the text and the web link.
QVBoxLayout* makeReadmeColumn(QWidget* panel, const QString& caption, QWidget* readme, QWidget* link);
