/*
 * Keeps only the cycle entries after the start map that name a map, in their order.
 */
#include "logic/mapcycle/MapCycleFile.h"

#include "logic/mapcycle/MapName.h"

QStringList mapCycleFileLines(const QStringList& entriesAfterStartMap)
{
    QStringList lines;
    for (const QString& entry : entriesAfterStartMap) {
        // An entry of blanks alone is dropped, but an entry that is kept is written untrimmed.
        if (namesAMap(entry))
            lines.append(entry);
    }
    return lines;
}
