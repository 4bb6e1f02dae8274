/*
 * Edits the display list lstbots and the data list lstbotsdata together, so a position names the
 * same bot in both. Each edit blocks lstbots signals while it runs, so the selection handler that
 * loads the editors from a roster line is never triggered by these changes.
 */
#include "roster/RosterLists.h"

#include "core/DataListBox.h"
#include "core/MainControls.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <memory>

namespace {
void removeAt(QListWidget* list, int position)
{
    // takeItem detaches the item without deleting it; the unique_ptr deletes it when the function
    // returns.
    std::unique_ptr<QListWidgetItem> removed(list->takeItem(position));
}
} // namespace

void appendRosterEntries(MainControls& controls, const QList<RosterEntry>& entries)
{
    QStringList displayLines;
    QStringList dataLines;
    displayLines.reserve(entries.size());
    dataLines.reserve(entries.size());
    for (const RosterEntry& entry : entries) {
        displayLines.append(entry.displayLine);
        dataLines.append(entry.dataLine);
    }
    // The blocker holds until the function returns, so addItems raises no selection signals.
    const QSignalBlocker quiet(controls.lstbots);
    controls.lstbots->addItems(displayLines);
    controls.lstbotsdata->appendLines(dataLines);
}

void replaceRosterEntry(MainControls& controls, int position, const RosterEntry& entry)
{
    const QSignalBlocker quiet(controls.lstbots);
    // The old line goes from both lists before the new one is inserted at the same position, which
    // keeps the two lists aligned.
    removeAt(controls.lstbots, position);
    controls.lstbotsdata->removeLine(position);
    controls.lstbots->insertItem(position, entry.displayLine);
    controls.lstbotsdata->insertLine(position, entry.dataLine);
    // With no current row and no selection, chosenRosterLine returns -1 until the user chooses
    // again.
    controls.lstbots->setCurrentRow(-1);
    controls.lstbots->clearSelection();
}

void removeSelectedRosterEntries(MainControls& controls)
{
    // The selection is taken first: removing a line may move the selection onto its neighbour.
    QList<int> selected;
    for (int position = controls.lstbots->count() - 1; position >= 0; --position) {
        if (controls.lstbots->item(position)->isSelected())
            selected.append(position);
    }
    const QSignalBlocker quiet(controls.lstbots);
    for (const int position : selected) {
        removeAt(controls.lstbots, position);
        controls.lstbotsdata->removeLine(position);
    }
}

void clearRoster(MainControls& controls)
{
    const QSignalBlocker quiet(controls.lstbots);
    controls.lstbotsdata->clear();
    controls.lstbots->clear();
}

int chosenRosterLine(const QListWidget* lstbots)
{
    const QListWidgetItem* current = lstbots->currentItem();
    // A current item that is not selected counts as no choice, so the result is -1 as well.
    return current && current->isSelected() ? lstbots->currentRow() : -1;
}
