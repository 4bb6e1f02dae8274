#pragma once

#include "logic/roster/RosterEntry.h"

#include <QList>

struct MainControls;

// Changes to the two roster lists, the display lines and the data lines, always at the same
// positions. None of them counts as the user selecting a roster line.

// Appends the entries to both lists, each list in one batch.
void appendRosterEntries(MainControls& controls, const QList<RosterEntry>& entries);

// Puts the entry in place of the one at position and leaves no roster line selected.
void replaceRosterEntry(MainControls& controls, int position, const RosterEntry& entry);

// Removes every selected roster line, from the last to the first, with its data line, and leaves
// no roster line selected.
void removeSelectedRosterEntries(MainControls& controls);

// Empties the data list, then the display list.
void clearRoster(MainControls& controls);

// Max Players as the roster reads it: the text of its box read as a number, 0 when it is none.
// Read afresh whenever it is needed.
double maxPlayers(const MainControls& controls);
