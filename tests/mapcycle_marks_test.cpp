/*
 * Checks the marks a map cycle shows, through table-driven QtTest cases: cycleEntryMarks for an
 * entry at a row, installedMapMarks for a map file on disk, and mapMarksToolTip for the text the
 * marks turn into. Each *_data slot builds rows whose columns its twin fetches by the same names,
 * and each row ends in one comparison. The rows pin these rules. Only row 0 is the start map, even
 * when it is empty. A waypoint file counts only when its name up to the first dot equals the map's
 * name, in any letter case. An empty or blank entry names no map, so it never gets the waypoint
 * mark.
 */
#include "logic/mapcycle/MapMarks.h"

#include <QtTest>

namespace {
// Expected tool tip lines, compared exactly in toolTip, so the wording here and in mapMarksToolTip
// must stay the same.
const QString StartMapTip = QStringLiteral("Start map: the game starts on it; it is not written to mapcycle.txt");
const QString NoWaypointTip = QStringLiteral("No waypoint file: bots will wander on this map");
} // namespace

class MapMarksTest : public QObject {
    Q_OBJECT

private slots:
    void cycleEntry_data();
    void cycleEntry();
    void installedMap_data();
    void installedMap();
    void toolTip_data();
    void toolTip();
};

void MapMarksTest::cycleEntry_data()
{
    QTest::addColumn<qsizetype>("row");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("waypointFiles");
    QTest::addColumn<bool>("startMap");
    QTest::addColumn<bool>("noWaypointFile");

    // The names mix letter case, and one holds two dots: kalt.beta.wpt belongs to a map named
    // kalt.beta, so an entry kalt gets no waypoint file from it.
    const QStringList waypoints{"anzio.wpt", "Caen.WPT", "kalt.beta.wpt"};
    QTest::newRow("entry 0 with a waypoint file") << qsizetype(0) << "anzio" << waypoints << true << false;
    QTest::newRow("entry 0 without one") << qsizetype(0) << "flash" << waypoints << true << true;
    // Row 0 is the start map whatever it holds. An empty entry still gets no waypoint mark,
    // because it names no map to look up.
    QTest::newRow("empty entry 0 is still the start map") << qsizetype(0) << "" << waypoints << true << false;
    QTest::newRow("later entry with a waypoint file") << qsizetype(1) << "anzio" << waypoints << false << false;
    QTest::newRow("later entry without one") << qsizetype(5) << "flash" << waypoints << false << true;
    QTest::newRow("empty later entry is no map") << qsizetype(1) << "" << waypoints << false << false;
    // An entry of only blanks counts as empty. Blanks beside a name, as in the next row, still
    // leave it a map that can get the mark.
    QTest::newRow("an entry of blanks is no map") << qsizetype(2) << " \t " << waypoints << false << false;
    QTest::newRow("blanks around a name keep it a map") << qsizetype(2) << " flash" << waypoints << false << true;
    // Both the file name and the entry are matched regardless of letter case, so caen finds
    // Caen.WPT and ANZIO finds anzio.wpt.
    QTest::newRow("file name in other letters") << qsizetype(1) << "caen" << waypoints << false << false;
    QTest::newRow("entry in other letters") << qsizetype(1) << "ANZIO" << waypoints << false << false;
    QTest::newRow("file of a longer name does not count") << qsizetype(1) << "kalt" << waypoints << false << true;
    QTest::newRow("file of a shorter name does not count") << qsizetype(1) << "anzio2" << waypoints << false << true;
    // With an empty list, every entry that names a map is marked.
    QTest::newRow("no waypoint files at all") << qsizetype(2) << "anzio" << QStringList() << false << true;
}

void MapMarksTest::cycleEntry()
{
    QFETCH(qsizetype, row);
    QFETCH(QString, entry);
    QFETCH(QStringList, waypointFiles);
    QFETCH(bool, startMap);
    QFETCH(bool, noWaypointFile);

    // WaypointFiles is built from this row's list, so each row sees only its own files.
    const MapMarks marks = cycleEntryMarks(row, entry, WaypointFiles(waypointFiles));

    QCOMPARE(marks.startMap, startMap);
    QCOMPARE(marks.noWaypointFile, noWaypointFile);
}

void MapMarksTest::installedMap_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("noWaypointFile");

    // The map name is the file name cut at its first dot, so anzio.beta.bsp looks up anzio and
    // finds anzio.wpt.
    QTest::newRow("map with a waypoint file") << "anzio.bsp" << false;
    QTest::newRow("map without one") << "flash.bsp" << true;
    QTest::newRow("name up to the first dot") << "anzio.beta.bsp" << false;
    QTest::newRow("longer waypoint name does not count") << "kalt.bsp" << true;
    QTest::newRow("letters in other case") << "CAEN.BSP" << false;
    // Cutting .bsp at its first dot leaves an empty name, which is no map and gets no mark.
    QTest::newRow("file without a name is no map") << ".bsp" << false;
}

void MapMarksTest::installedMap()
{
    QFETCH(QString, fileName);
    QFETCH(bool, noWaypointFile);

    // One fixed set of waypoint files for every row, written here in small letters so that the
    // CAEN.BSP row tests case on the map side.
    const MapMarks marks = installedMapMarks(fileName, WaypointFiles({"anzio.wpt", "caen.wpt", "kalt.beta.wpt"}));

    QCOMPARE(marks.noWaypointFile, noWaypointFile);
    // An installed map never carries the start-map mark, and every row checks this.
    QVERIFY(!marks.startMap);
}

void MapMarksTest::toolTip_data()
{
    QTest::addColumn<bool>("startMap");
    QTest::addColumn<bool>("noWaypointFile");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("no mark") << false << false << "";
    QTest::newRow("start map") << true << false << StartMapTip;
    QTest::newRow("no waypoint file") << false << true << NoWaypointTip;
    // With both marks, the start-map line comes first, then a newline, then the waypoint line,
    // with no newline at the end.
    QTest::newRow("both, a line each") << true << true << StartMapTip + QLatin1Char('\n') + NoWaypointTip;
}

void MapMarksTest::toolTip()
{
    QFETCH(bool, startMap);
    QFETCH(bool, noWaypointFile);
    QFETCH(QString, toolTip);

    // Designated initializers build the MapMarks value directly, so this needs C++20.
    QCOMPARE(mapMarksToolTip({.startMap = startMap, .noWaypointFile = noWaypointFile}), toolTip);
}

QTEST_APPLESS_MAIN(MapMarksTest)
#include "mapcycle_marks_test.moc"
