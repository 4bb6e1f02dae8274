/*
 * Marks cycle rows and installed maps as the start map or as lacking a waypoint file, and words
 * those marks as a tooltip. WaypointFiles case-folds the folder's names once, so each lookup only
 * folds "<map>.wpt" and tests the set.
 */
#include "logic/mapcycle/MapMarks.h"

#include "logic/mapcycle/MapName.h"

namespace {
QString waypointFileName(const QString& mapName)
{
    // The extension is folded with the name, so "Caen" looks up "caen.wpt", the folded form of
    // "Caen.WPT".
    return (mapName + QStringLiteral(".wpt")).toCaseFolded();
}

bool lacksWaypointFile(const QString& mapName, const WaypointFiles& waypoints)
{
    // A blank entry never lacks a file, whatever the folder holds.
    return namesAMap(mapName) && !waypoints.holdsOneFor(mapName);
}
} // namespace

WaypointFiles::WaypointFiles(const QStringList& fileNames)
{
    m_caseFoldedNames.reserve(fileNames.size());
    // Names that differ only in case collapse to one set entry.
    for (const QString& fileName : fileNames)
        m_caseFoldedNames.insert(fileName.toCaseFolded());
}

bool WaypointFiles::holdsOneFor(const QString& mapName) const
{
    return m_caseFoldedNames.contains(waypointFileName(mapName));
}

MapMarks cycleEntryMarks(qsizetype row, const QString& entry, const WaypointFiles& waypoints)
{
    // Row 0 is marked as the start map even when its entry is blank, so it can carry both marks or
    // just this one.
    return {.startMap = row == 0, .noWaypointFile = lacksWaypointFile(entry, waypoints)};
}

MapMarks installedMapMarks(const QString& fileName, const WaypointFiles& waypoints)
{
    // Only the text before the first dot is looked up: "anzio.beta.bsp" checks for "anzio.wpt".
    return {.noWaypointFile = lacksWaypointFile(mapName(fileName), waypoints)};
}

QString mapMarksToolTip(const MapMarks& marks)
{
    QStringList lines;
    // With both marks the tooltip has two lines, the start map line first.
    if (marks.startMap)
        lines.append(QStringLiteral("Start map: the game starts on it; it is not written to mapcycle.txt"));
    if (marks.noWaypointFile)
        lines.append(QStringLiteral("No waypoint file: bots will wander on this map"));
    return lines.join(QLatin1Char('\n'));
}
