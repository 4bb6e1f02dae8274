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

    // The model that holds the lines, whether or not the view has taken it yet.
    const QAbstractItemModel* linesModel() const { return &m_lines; }

    // The current line, -1 when there is none.
    int currentRow() const;
    void setCurrentRow(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The view takes its lines as its model only once it needs them, to mark a current line or
    // to be shown: a list that only holds lines does without the cost of a model's view.
    void showLines();

    QStringListModel m_lines;
};
