/*
 * Turns one random draw into a target position, then moves every entry to that position in turn to
 * rearrange the list.
 */
#include "logic/mapcycle/MapCycleShuffle.h"

#include "logic/text/ClassicNumber.h"

qsizetype randomTargetPosition(qsizetype lastIndex, float r)
{
    // For example, lastIndex 4 and r 0.6 give 2.4, which rounds to 2.
    const float scaled = static_cast<float>(lastIndex) * r;
    return static_cast<qsizetype>(nearestWhole(scaled));
}

QStringList shuffledToPosition(QStringList entries, qsizetype targetPosition)
{
    if (targetPosition < 0 || targetPosition >= entries.size())
        return entries;
    // Each move is made by current index, so entries already moved can shift again. With p 0,
    // [a,b,c] goes [a,b,c], [b,a,c], then [c,b,a].
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries.move(i, targetPosition);
    return entries;
}
