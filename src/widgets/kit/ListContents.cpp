/*
 * Helpers over Qt lists and combo boxes: read every item's text, append combo choices without
 * moving the current choice, and move the selected entry one row. The move functions go through
 * selectedRow, so an entry that is current but not selected stays put.
 */
#include "widgets/kit/ListContents.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringListModel>

QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

void appendChoices(QComboBox* box, const QStringList& choices)
{
    // Replacing a string list model's whole list resets the model, which can move the box's
    // current index and edit text; both are taken here and put back afterwards.
    const QString shownText = box->currentText();
    const int chosen = box->currentIndex();
    if (auto* texts = qobject_cast<QStringListModel*>(box->model()))
        texts->setStringList(texts->stringList() + choices);
    else
        box->addItems(choices);
    box->setCurrentIndex(chosen);
    box->setEditText(shownText);
}

int selectedRow(const QListWidget* list)
{
    const QListWidgetItem* current = list->currentItem();
    return current && current->isSelected() ? list->currentRow() : -1;
}

namespace {
void moveEntry(QListWidget* list, int from, int to)
{
    // Taking the item shifts the rows below it up by one, so inserting at row + 1 lands it below
    // its old neighbour: [a, b, c] moving b down gives [a, c], then [a, c, b].
    QListWidgetItem* entry = list->takeItem(from);
    list->insertItem(to, entry);
    list->setCurrentItem(entry, QItemSelectionModel::Select);
}
} // namespace

void moveSelectedEntryUp(QListWidget* list)
{
    const int row = selectedRow(list);
    if (row > 0)
        moveEntry(list, row, row - 1);
}

void moveSelectedEntryDown(QListWidget* list)
{
    const int row = selectedRow(list);
    if (row >= 0 && row + 1 < list->count())
        moveEntry(list, row, row + 1);
}
