#include "widgets/kit/DataListBox.h"

DataListBox::DataListBox(QWidget* parent) : QListView(parent)
{
    // Every entry is one line of text: the list measures one, not thousands, when it lays out.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void DataListBox::showLines()
{
    if (model() != &m_lines)
        setModel(&m_lines);
}

void DataListBox::showEvent(QShowEvent* event)
{
    showLines();
    QListView::showEvent(event);
}

int DataListBox::count() const
{
    return m_lines.rowCount();
}

QString DataListBox::line(int row) const
{
    return m_lines.data(m_lines.index(row)).toString();
}

QStringList DataListBox::lines() const
{
    return m_lines.stringList();
}

void DataListBox::setLines(const QStringList& lines)
{
    m_lines.setStringList(lines);
}

// One reset of the model: an empty list shares the lines it is given, any other list takes them
// after its own. The current line stays where it was.
void DataListBox::appendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    if (count() == 0) {
        setLines(lines);
        return;
    }
    const int current = currentRow();
    setLines(m_lines.stringList() + lines);
    setCurrentRow(current);
}

void DataListBox::clear()
{
    setLines({});
}

void DataListBox::insertLine(int row, const QString& line)
{
    const int at = qBound(0, row, count());
    m_lines.insertRows(at, 1);
    m_lines.setData(m_lines.index(at), line);
}

void DataListBox::removeLine(int row)
{
    if (row >= 0 && row < count())
        m_lines.removeRows(row, 1);
}

int DataListBox::currentRow() const
{
    return model() == &m_lines ? currentIndex().row() : -1;
}

void DataListBox::setCurrentRow(int row)
{
    if (row < 0 && model() != &m_lines)
        return;
    showLines();
    setCurrentIndex(m_lines.index(row));
}
