/*
 * Builds a roster entry's display and data lines from a bot's fields, using the default names when
 * no name was typed.
 */
#include "logic/roster/RosterEntry.h"

RosterEntry entryForTypedName(const QString& team, const QString& classNumber, const QString& skill,
                              const QString& typedName)
{
    // Only a name with no characters at all takes the defaults; a name of blanks is kept as typed.
    if (!typedName.isEmpty())
        return entryForName(team, classNumber, skill, typedName);
    return {QString::fromLatin1(DefaultDisplayName),
            composeDataLine({team, classNumber, skill, QString::fromLatin1(DefaultDataName)})};
}

RosterEntry entryForName(const QString& team, const QString& classNumber, const QString& skill, const QString& name)
{
    return {name, composeDataLine({team, classNumber, skill, name})};
}
