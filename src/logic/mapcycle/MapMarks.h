#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The waypoint files installed, by file name. A map has one when the folder lists
// "<map name>.wpt". Letters match without regard to case: the files come from Windows installs,
// where "Caen.WPT" is the waypoint file of the map "caen", and the waypoint list shows such
// files too.
class WaypointFiles {
public:
    explicit WaypointFiles(const QStringList& fileNames);

    bool holdsOneFor(const QString& mapName) const;

private:
    QSet<QString> m_caseFoldedNames;
};

// What the map cycle editor marks on a row.
struct MapMarks {
    bool startMap = false;       // entry 0 of the cycle
    bool noWaypointFile = false; // a map the waypoint folder has no file for
};

// An entry of the cycle by its row: entry 0 is the start map, whatever it holds. An entry that is
// empty or only blanks names no map, so it lacks no waypoint file.
MapMarks cycleEntryMarks(qsizetype row, const QString& entry, const WaypointFiles& waypoints);

// An installed map by its file name, "anzio.beta.bsp" standing for the map "anzio".
MapMarks installedMapMarks(const QString& fileName, const WaypointFiles& waypoints);

// The tooltip that explains the marks, a line for each; empty when there is none.
QString mapMarksToolTip(const MapMarks& marks);
