#pragma once

#include <QListView>
#include <QStringList>
#include <QStringListModel>

// A list of text lines the window keeps out of sight: the roster's data lines, the map cycle,
// the name pools and the lines of bot.cfg. It is a list view over a plain string list, so a file
// of many thousands of lines goes in or comes out in one step, without an item made per line.
class DataListBox : public QListView {
    Q_OBJECT
public:
    explicit DataListBox(QWidget* parent = nullptr);

    int count() const;
    QString line(int row) const;
    // Every line, first to last; shares the list's storage until one of them changes.
    QStringList lines() const;

    // Each of these changes the list in one step, however many lines they bring.
    void setLines(const QStringList& lines);
    void appendLines(const QStringList& lines);
    void clear();

    // Inserts at row, or at the end when row is past it.
    void insertLine(int row, const QString& line);
    // Removes the line at row; a row that is not in the list changes nothing.
    void removeLine(int row);

    // The current line, -1 when there is none.
    int currentRow() const;
    void setCurrentRow(int row);

private:
    QStringListModel m_lines;
};
