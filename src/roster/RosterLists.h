#pragma once

#include "roster/RosterEntry.h"

#include <QList>

struct MainControls;
class QListWidget;

// Changes to the two roster lists, lstbots and lstbotsdata, always at the same positions. None
// of them counts as the user selecting a roster line.

// Appends the entries to both lists, each list in one batch.
void appendRosterEntries(MainControls& controls, const QList<RosterEntry>& entries);

// Puts the entry in place of the one at position and leaves no roster line selected.
void replaceRosterEntry(MainControls& controls, int position, const RosterEntry& entry);

// Removes every selected roster line, from the last to the first, with its data line.
void removeSelectedRosterEntries(MainControls& controls);

// Empties the data list, then the display list.
void clearRoster(MainControls& controls);

// The roster line the user has chosen: the current line when it is selected, otherwise -1.
int chosenRosterLine(const QListWidget* lstbots);
