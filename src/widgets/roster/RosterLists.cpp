#include "widgets/roster/RosterLists.h"

#include "logic/text/ClassicNumber.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/window/MainControls.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <memory>

namespace {
void removeAt(QListWidget* list, int position)
{
    std::unique_ptr<QListWidgetItem> removed(list->takeItem(position));
}

// A list moves its current line and selection onto a neighbour of a line taken out; a roster
// change leaves no line chosen instead, so that the next button acts on nothing the user did not
// choose.
void chooseNoLine(QListWidget* list)
{
    list->setCurrentRow(-1);
    list->clearSelection();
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
    const QSignalBlocker quiet(controls.rosterList);
    controls.rosterList->addItems(displayLines);
    controls.rosterDataLines->appendLines(dataLines);
}

void replaceRosterEntry(MainControls& controls, int position, const RosterEntry& entry)
{
    const QSignalBlocker quiet(controls.rosterList);
    removeAt(controls.rosterList, position);
    controls.rosterDataLines->removeLine(position);
    controls.rosterList->insertItem(position, entry.displayLine);
    controls.rosterDataLines->insertLine(position, entry.dataLine);
    chooseNoLine(controls.rosterList);
}

void removeSelectedRosterEntries(MainControls& controls)
{
    // The selection is taken first: removing a line may move the selection onto its neighbour.
    QList<int> selected;
    for (int position = controls.rosterList->count() - 1; position >= 0; --position) {
        if (controls.rosterList->item(position)->isSelected())
            selected.append(position);
    }
    const QSignalBlocker quiet(controls.rosterList);
    for (const int position : selected) {
        removeAt(controls.rosterList, position);
        controls.rosterDataLines->removeLine(position);
    }
    if (!selected.isEmpty())
        chooseNoLine(controls.rosterList);
}

void clearRoster(MainControls& controls)
{
    const QSignalBlocker quiet(controls.rosterList);
    controls.rosterDataLines->clear();
    controls.rosterList->clear();
}

double maxPlayers(const MainControls& controls)
{
    return classicValue(controls.maxPlayersEdit->text());
}
