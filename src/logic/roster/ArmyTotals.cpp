/*
 * Counts Allied and Axis bots in roster data lines by their team field.
 */
#include "logic/roster/ArmyTotals.h"

ArmyTotals countArmies(const QStringList& dataLines)
{
    ArmyTotals totals;
    for (const QString& line : dataLines) {
        // Splitting on single blanks keeps empty fields, so "addbot  1" has an empty team and
        // counts for neither army.
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() < 2)
            continue;
        if (fields[1] == QLatin1String("1"))
            ++totals.allied;
        else if (fields[1] == QLatin1String("2"))
            ++totals.axis;
    }
    return totals;
}
