#pragma once

#include "logic/roster/DataLine.h"

#include <QList>
#include <QString>

// One bot of the roster: its display line in the roster list and its data line in the hidden
// list of data lines, at the same position.
struct RosterEntry {
    QString displayLine;
    QString dataLine;
};

// What an empty name box turns into: the display line and the data line spell it differently.
inline constexpr char DefaultDisplayName[] = "ZuravAre ";
inline constexpr char DefaultDataName[] = "Zuravare";

// The entry for a bot whose name was typed into the name box; an empty name takes the defaults.
RosterEntry entryForTypedName(const QString& team, const QString& classNumber, const QString& skill,
                              const QString& typedName);

// The entry for a bot whose name is used exactly as it stands, display line and data line alike.
RosterEntry entryForName(const QString& team, const QString& classNumber, const QString& skill, const QString& name);
