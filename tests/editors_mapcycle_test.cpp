/*
 * Drives the map cycle editor through its controls and checks what it lists, draws and writes.
 * Each test builds an EditorFixture around a game folder on disk, opens the editor, then clicks
 * buttons by object name: Command1 saves, Command2 adds the selected map, Command3 removes,
 * Command4 clears, Command5 and Command6 move up and down, Command7 shuffles, Command8 adds every
 * map. Results are read from lstmaps, whose row 0 is the start map, from the stored FirstMap, from
 * mapcycle.txt and from the main window's values. The helper functions read the bold, grey and
 * tooltip marks MapMarkDelegate gives rows.
 */
#include "editors_fixture.h"
#include "widgets/editors/MapCycleEditor.h"
#include "widgets/editors/MapMarkDelegate.h"
#include "widgets/kit/ListContents.h"

#include <QDir>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

namespace {
// The tooltip texts the delegate must show. BothTips is what a start map without a waypoint file
// shows: the two tips joined by a newline, in that order.
const QString StartMapTip = QStringLiteral("Start map: the game starts on it; it is not written to mapcycle.txt");
const QString NoWaypointTip = QStringLiteral("No waypoint file: bots will wander on this map");
const QString BothTips = StartMapTip + QLatin1Char('\n') + NoWaypointTip;

// What the view draws a row with: its item delegate's style for the row over the list's own font
// and colours, as the view starts it.
QStyleOptionViewItem drawnStyle(QListWidget* list, int row)
{
    // The option is filled as the view fills it before painting, so initStyleOption only adds what
    // the delegate changes. Comparing the result's font and palette with the list's own then tells
    // which marks were applied.
    QStyleOptionViewItem option;
    option.font = list->font();
    option.fontMetrics = list->fontMetrics();
    option.palette = list->palette();
    auto* delegate = qobject_cast<MapMarkDelegate*>(list->itemDelegate());
    // Without MapMarkDelegate there are no marks to read, so the whole run stops rather than each
    // check failing on a null cast.
    if (!delegate)
        qFatal("%s draws no map marks", qPrintable(list->objectName()));
    delegate->initStyleOption(&option, list->model()->index(row, 0));
    return option;
}

// Each row as drawn: its text ("<empty>" for none), then "bold" and "grey" where it shows them. Grey
// is the colour of disabled text.
QStringList drawnRows(QListWidget* list)
{
    // Grey is matched by exact colour: a row counts as grey only if its text colour equals the
    // palette's disabled text colour.
    const QColor grey = list->palette().color(QPalette::Disabled, QPalette::Text);
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) {
        const QStyleOptionViewItem option = drawnStyle(list, row);
        // An empty entry gets a visible placeholder so that its row cannot vanish from the joined
        // string. The marks follow in the fixed order: text, bold, grey.
        QStringList look{option.text.isEmpty() ? QStringLiteral("<empty>") : option.text};
        if (option.font.bold())
            look.append(QStringLiteral("bold"));
        if (option.palette.color(QPalette::Text) == grey)
            look.append(QStringLiteral("grey"));
        rows.append(look.join(QLatin1Char(' ')));
    }
    return rows;
}

// The tooltip each row shows when the mouse rests on it, "" where none is shown.
QStringList shownToolTips(QListWidget* list)
{
    QStringList toolTips;
    for (int row = 0; row < list->count(); ++row) {
        // Scrolling first keeps the row inside the viewport, so the centre of its rectangle lands
        // on that row. For a row outside the visible area, the event would reach no item.
        list->scrollToItem(list->item(row));
        const QPoint place = list->visualItemRect(list->item(row)).center();
        // The help event is what the view receives when the mouse rests. Sending it straight to
        // the viewport needs no real hover or tooltip timer.
        QHelpEvent event(QEvent::ToolTip, place, list->viewport()->mapToGlobal(place));
        QApplication::sendEvent(list->viewport(), &event);
        // A row counts as having a tooltip only when the event was accepted and a tip is visible;
        // any other outcome records the empty string.
        toolTips.append(event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString());
    }
    return toolTips;
}

// A game folder with waypoint files for two of its three maps, in letters of other case than the
// maps', and a cycle that starts on the map without one.
void writeMarkedGame(EditorFixture& fixture)
{
    // caen is the start map and has a map file but no waypoint file. anzio and flash match
    // Anzio.wpt and FLASH.WPT only when case is ignored, and only the part of anzio.beta.bsp
    // before the first dot is compared. kalt is in the cycle but has neither a map file nor a
    // waypoint file.
    fixture.storeGameFolder();
    fixture.values.startMap = QStringLiteral("caen");
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "anzio\r\nflash\r\nkalt\r\n");
    for (const char* name : {"anzio.beta.bsp", "caen.bsp", "Flash.bsp"})
        fixture.writeGameFile(QStringLiteral("dod/maps/") + QLatin1String(name), "x");
    for (const char* name : {"Anzio.wpt", "FLASH.WPT"})
        fixture.writeGameFile(QStringLiteral("dod/zuravare/waypoints/") + QLatin1String(name), "x");
    // The maps folder is given with backslashes and a trailing one. A failed listing aborts the
    // run, since no mark could be checked without it.
    if (!fixture.installedMaps.setPath(fixture.gameFolder() + QStringLiteral("dod\\maps\\")))
        qFatal("the maps folder was not listed");
}
} // namespace

class MapCycleEditorTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithStartMapThenCycleFile();
    void listsMapsAndWaypointsWithoutRegardToCase();
    void missingFoldersGiveEmptyLists();
    void addAllTwiceListsEveryMapTwice();
    void addTakesTheSelectedMapsName_data();
    void addTakesTheSelectedMapsName();
    void removeTakesEverySelectedEntry();
    void randomizeUsesOneDraw();
    void closing_data();
    void closing();
    void onlyTheStartMapSavesAnEmptyFile();
    void emptyCycleSavesEmptyStartMapAndFile();
    void noStoredStartMapOpensAndSavesEmpty();
    void entriesThatNameNoMapAreNotWritten_data();
    void entriesThatNameNoMapAreNotWritten();
    void unwritableCycleFileKeepsTheDialogOpen();
    void marksAreBoldAndTheGreyOfDisabledText();
    void installedMapsShowWhichHaveNoWaypointFile();
    void cycleMarksFollowEveryChange_data();
    void cycleMarksFollowEveryChange();
    void emptyStartMapIsMarkedAsTheStartMap();
};

void MapCycleEditorTest::opensWithStartMapThenCycleFile()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.values.startMap = QStringLiteral("flash");
    // The second line holds two maps split at the comma, and the quotes around kalt are dropped.
    // The start map from the run values comes before every entry of the file.
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "anzio\r\ncaen,avalanche\r\n\"kalt\"\r\n");

    auto editor = openEditor<MapCycleEditor>(fixture);

    QCOMPARE(editor->objectName(), QStringLiteral("frmmapcycle"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Map Cycle Editor"));
    QCOMPARE(itemTexts(control<QListWidget>(editor.get(), "lstmaps")),
             (QStringList{"flash", "anzio", "caen", "avalanche", "kalt"}));
    QCOMPARE(fixture.fakes.messages.texts(), QStringList());
}

void MapCycleEditorTest::listsMapsAndWaypointsWithoutRegardToCase()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "");
    // Only files ending in .bsp, in any case, are listed, sorted without regard to case; notes.txt
    // is left out.
    for (const char* name : {"caen.bsp", "AVALANCHE.BSP", "anzio.beta.bsp", "notes.txt"})
        fixture.writeGameFile(QStringLiteral("dod/maps/") + QLatin1String(name), "x");
    // The waypoint list likewise keeps only .wpt files of any case, so anzio.bsp in the waypoint
    // folder is left out.
    for (const char* name : {"anzio.wpt", "Caen.WPT", "anzio.bsp"})
        fixture.writeGameFile(QStringLiteral("dod/zuravare/waypoints/") + QLatin1String(name), "x");
    QVERIFY(fixture.installedMaps.setPath(fixture.gameFolder() + QStringLiteral("dod\\maps\\")));

    auto editor = openEditor<MapCycleEditor>(fixture);

    QCOMPARE(itemTexts(control<QListWidget>(editor.get(), "FileMaps")),
             (QStringList{"anzio.beta.bsp", "AVALANCHE.BSP", "caen.bsp"}));
    QCOMPARE(itemTexts(control<QListWidget>(editor.get(), "filewaypoint")), (QStringList{"anzio.wpt", "Caen.WPT"}));
}

void MapCycleEditorTest::missingFoldersGiveEmptyLists()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "anzio\r\n");
    fixture.writeGameFile(QStringLiteral("dod/maps/anzio.bsp"), "x");
    QVERIFY(fixture.installedMaps.setPath(fixture.gameFolder() + QStringLiteral("dod\\maps\\")));
    // The folder is removed after installedMaps was pointed at it. The editor's two lists still
    // come up empty, even though the main window had listed the maps.
    QVERIFY(QDir(fixture.gamePath(QStringLiteral("dod/maps"))).removeRecursively());

    auto editor = openEditor<MapCycleEditor>(fixture);

    QCOMPARE(control<QListWidget>(editor.get(), "FileMaps")->count(), 0);
    QCOMPARE(control<QListWidget>(editor.get(), "filewaypoint")->count(), 0);
    // With no start map in the run values, row 0 still exists and is empty. The missing folders
    // bring no message.
    QCOMPARE(itemTexts(control<QListWidget>(editor.get(), "lstmaps")), (QStringList{"", "anzio"}));
    QCOMPARE(fixture.fakes.messages.texts(), QStringList());
}

void MapCycleEditorTest::addAllTwiceListsEveryMapTwice()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.values.startMap = QStringLiteral("flash");
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "");
    // flash has no .bsp ending, so it is not among the maps. Each click of Command8 appends anzio
    // and caen again, with no check for entries already present.
    for (const char* name : {"anzio.beta.bsp", "caen.bsp", "flash"})
        fixture.writeGameFile(QStringLiteral("dod/maps/") + QLatin1String(name), "x");
    QVERIFY(fixture.installedMaps.setPath(fixture.gameFolder() + QStringLiteral("dod\\maps\\")));
    auto editor = openEditor<MapCycleEditor>(fixture);

    clickButton(editor.get(), "Command8");
    clickButton(editor.get(), "Command8");

    QCOMPARE(itemTexts(control<QListWidget>(editor.get(), "lstmaps")),
             (QStringList{"flash", "anzio", "caen", "anzio", "caen"}));
}

void MapCycleEditorTest::addTakesTheSelectedMapsName_data()
{
    QTest::addColumn<int>("selectedMap");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("added");

    // Only the name up to the first dot is added, so anzio.beta.bsp gives anzio. The empty first
    // entry is the absent start map.
    QTest::newRow("name up to the first dot") << 0 << false << "anzio";
    QTest::newRow("double-click adds") << 1 << true << "caen";
    QTest::newRow("nothing selected adds an empty entry") << -1 << false << "";
}

void MapCycleEditorTest::addTakesTheSelectedMapsName()
{
    QFETCH(int, selectedMap);
    QFETCH(bool, doubleClick);
    QFETCH(QString, added);

    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "");
    for (const char* name : {"anzio.beta.bsp", "caen.bsp"})
        fixture.writeGameFile(QStringLiteral("dod/maps/") + QLatin1String(name), "x");
    QVERIFY(fixture.installedMaps.setPath(fixture.gameFolder() + QStringLiteral("dod\\maps\\")));
    auto editor = openEditor<MapCycleEditor>(fixture);
    QListWidget* maps = control<QListWidget>(editor.get(), "FileMaps");
    if (selectedMap >= 0)
        maps->setCurrentRow(selectedMap);

    if (doubleClick) {
        const QRect place = maps->visualItemRect(maps->item(selectedMap));
        QTest::mouseClick(maps->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(maps->viewport(), Qt::LeftButton, {}, place.center());
    } else {
        clickButton(editor.get(), "Command2");
    }

    QCOMPARE(itemTexts(control<QListWidget>(editor.get(), "lstmaps")), (QStringList{"", added}));
}

void MapCycleEditorTest::removeTakesEverySelectedEntry()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.values.startMap = QStringLiteral("s");
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "a\r\nb\r\nc\r\nd\r\n");
    auto editor = openEditor<MapCycleEditor>(fixture);
    QListWidget* cycle = control<QListWidget>(editor.get(), "lstmaps");
    // Rows 0, 2 and 4 are s, b and d. The start map row is removed along with the others, and the
    // remaining a and c keep their order.
    for (int row : {0, 2, 4})
        cycle->item(row)->setSelected(true);

    clickButton(editor.get(), "Command3");
    QCOMPARE(itemTexts(cycle), (QStringList{"a", "c"}));

    // Command4 empties the whole list, the start map row included.
    clickButton(editor.get(), "Command4");
    QCOMPARE(cycle->count(), 0);
}

void MapCycleEditorTest::randomizeUsesOneDraw()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.values.startMap = QStringLiteral("A");
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "B\r\nC\r\nD\r\n");
    // Each click takes the next number; the position is the last index, 3, times the number,
    // rounded. A draw for every entry, or the count of entries as the factor, ends elsewhere.
    fixture.fakes.random.setNumbers({0.5f, 0.4f, 0.9f, 0.1f});
    auto editor = openEditor<MapCycleEditor>(fixture);
    QListWidget* cycle = control<QListWidget>(editor.get(), "lstmaps");

    clickButton(editor.get(), "Command7"); // 1.5 gives position 2
    // 1.5 rounds to the even 2. B A D C is the four-entry order for target 2 in the shuffle tests,
    // and the start map A is shuffled with the rest.
    QCOMPARE(itemTexts(cycle), (QStringList{"B", "A", "D", "C"}));
    clickButton(editor.get(), "Command7"); // 1.2 gives position 1, where 4 x 0.4 would give 2
    QCOMPARE(itemTexts(cycle), (QStringList{"A", "C", "D", "B"}));
    clickButton(editor.get(), "Command7"); // 2.7 gives position 3, where 4 x 0.9 would be past the end
    QCOMPARE(itemTexts(cycle), (QStringList{"C", "B", "D", "A"}));
    clickButton(editor.get(), "Command7"); // 0.3 gives position 0, which reverses the list
    QCOMPARE(itemTexts(cycle), (QStringList{"A", "D", "B", "C"}));
}

void MapCycleEditorTest::closing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("mainWindowUpdated");
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("Save saves and stays open") << "Save" << false << false << true << false << true;
    QTest::newRow("OK, Yes saves and updates the main window") << "OK" << true << true << true << true << false;
    QTest::newRow("OK, No closes without saving") << "OK" << false << true << false << false << false;
    QTest::newRow("Enter acts as OK") << "Enter" << true << true << true << true << false;
    QTest::newRow("Cancel closes without saving") << "Cancel" << false << false << false << false << false;
    QTest::newRow("Escape acts as Cancel") << "Escape" << false << false << false << false << false;
    QTest::newRow("close box acts as Cancel") << "close box" << false << false << false << false << false;
}

void MapCycleEditorTest::closing()
{
    QFETCH(QString, action);
    QFETCH(bool, answerYes);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    QFETCH(bool, mainWindowUpdated);
    QFETCH(bool, staysOpen);

    EditorFixture fixture;
    fixture.storeGameFolder();
    // The stored setting, the run values, the main window's cycle and the cycle file each start
    // with different old contents, so each check tells which of the four the ending wrote.
    fixture.setting(QStringLiteral("FirstMap"), QStringLiteral("old"));
    fixture.values.startMap = QStringLiteral("old");
    fixture.currentMapCycle.appendLines({QStringLiteral("was")});
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "b\r\nc\r\n");
    // The queued answer is used only if the editor asks. In the Save, Cancel, Escape and close box
    // rows it does not ask.
    fixture.fakes.messages.answerNext(answerYes ? MessageAnswer::Yes : MessageAnswer::No);
    auto editor = openEditor<MapCycleEditor>(fixture);
    QListWidget* cycle = control<QListWidget>(editor.get(), "lstmaps");
    // Row 2 is c; two moves up bring it to row 0, so c becomes the start map and old moves into
    // the cycle.
    cycle->setCurrentRow(2);
    clickButton(editor.get(), "Command5");
    clickButton(editor.get(), "Command5"); // "c" becomes the start map
    QCOMPARE(itemTexts(cycle), (QStringList{"c", "old", "b"}));

    endEditorBy(editor.get(), action, cycle);

    QCOMPARE(editor->isVisible(), staysOpen);
    QCOMPARE(itemTexts(cycle), (QStringList{"c", "old", "b"}));
    // Saving stores row 0 as FirstMap and writes the remaining rows to the file with CRLF endings.
    // So c is stored, and old and b are written.
    QCOMPARE(fixture.stored(QStringLiteral("FirstMap")), saved ? QStringLiteral("c") : QStringLiteral("old"));
    QCOMPARE(fixture.gameFile(QStringLiteral("dod/mapcycle.txt")),
             saved ? QByteArray("old\r\nb\r\n") : QByteArray("b\r\nc\r\n"));
    // Only OK answered Yes passes the new start map and cycle to the main window. Save writes the
    // settings and the file but leaves the run values and currentMapCycle unchanged.
    QCOMPARE(fixture.values.startMap, mainWindowUpdated ? QStringLiteral("c") : QStringLiteral("old"));
    QCOMPARE(fixture.currentMapCycle.lines(), (mainWindowUpdated ? QStringList{"old", "b"} : QStringList{"was"}));

    verifySaveQuestion(fixture.fakes.messages, asked, QStringLiteral("Save Map Cycle?"));
}

void MapCycleEditorTest::onlyTheStartMapSavesAnEmptyFile()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.values.startMap = QStringLiteral("anzio");
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "");
    auto editor = openEditor<MapCycleEditor>(fixture);

    clickButton(editor.get(), "Command1");

    QCOMPARE(fixture.stored(QStringLiteral("FirstMap")), QStringLiteral("anzio"));
    // The file is still written, empty, when only the start map remains; it is not left alone or
    // removed.
    QVERIFY(QFile::exists(fixture.gamePath(QStringLiteral("dod/mapcycle.txt"))));
    QCOMPARE(fixture.gameFile(QStringLiteral("dod/mapcycle.txt")), QByteArray());
    QCOMPARE(itemTexts(control<QListWidget>(editor.get(), "lstmaps")), QStringList{"anzio"});
}

void MapCycleEditorTest::emptyCycleSavesEmptyStartMapAndFile()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.setting(QStringLiteral("FirstMap"), QStringLiteral("old"));
    fixture.values.startMap = QStringLiteral("old");
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "a\r\n");
    fixture.fakes.messages.answerNext(MessageAnswer::Yes);
    auto editor = openEditor<MapCycleEditor>(fixture);

    clickButton(editor.get(), "Command4");
    clickButton(editor.get(), "OKButton");

    QVERIFY(!editor->isVisible());
    // stored returns <missing> for an absent key, so an empty result shows that FirstMap was
    // written with an empty value, not deleted.
    QCOMPARE(fixture.stored(QStringLiteral("FirstMap")), QString());
    QCOMPARE(fixture.gameFile(QStringLiteral("dod/mapcycle.txt")), QByteArray());
    QCOMPARE(fixture.values.startMap, QString());
    QCOMPARE(fixture.currentMapCycle.count(), 0);
}

void MapCycleEditorTest::noStoredStartMapOpensAndSavesEmpty()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "a\r\n");
    auto editor = openEditor<MapCycleEditor>(fixture);
    // With no start map, the first row is empty. Save then writes that empty value to FirstMap and
    // rewrites the file with the same bytes.
    QCOMPARE(itemTexts(control<QListWidget>(editor.get(), "lstmaps")), (QStringList{"", "a"}));

    clickButton(editor.get(), "Command1");

    QCOMPARE(fixture.stored(QStringLiteral("FirstMap")), QString());
    QCOMPARE(fixture.gameFile(QStringLiteral("dod/mapcycle.txt")), QByteArray("a\r\n"));
}

void MapCycleEditorTest::entriesThatNameNoMapAreNotWritten_data()
{
    QTest::addColumn<QString>("startMap");
    QTest::addColumn<QByteArray>("cycleFile");
    QTest::addColumn<int>("movedUp");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("savedFile");
    // The window's current cycle, read back from the saved file.
    QTest::addColumn<QStringList>("windowCycle");

    // Moving anzio up pushes the empty start slot down into the cycle, where the empty entry is
    // skipped on writing.
    QTest::newRow("a map moved up into an empty start slot")
        << "" << QByteArray("anzio\r\ncaen\r\n") << 1 << QStringList{"anzio", "", "caen"} << QByteArray("caen\r\n")
        << QStringList{"caen"};
    // On reading, a quoted value is kept as it stands: " caen" keeps its leading blank and "  "
    // stays two blanks, while the unquoted tab line reads as empty. Writing skips empty and
    // blank-only entries but keeps " caen" with its blank, and the main window reads it back as
    // caen.
    QTest::newRow("empty and blank entries among the maps")
        << "anzio" << QByteArray("\r\n\" caen\"\r\n\"  \"\r\n\t\r\nflash\r\n") << -1
        << QStringList{"anzio", "", " caen", "  ", "", "flash", ""} << QByteArray(" caen\r\nflash\r\n")
        << QStringList{"caen", "flash"};
    // With nothing but empty entries after the start map, the file is written empty and the
    // window's cycle is cleared.
    QTest::newRow("only empty entries after the start map")
        << "anzio" << QByteArray("\r\n\r\n") << -1 << QStringList{"anzio", "", "", ""} << QByteArray() << QStringList();
}

// The map cycle file gets the maps after the start map, in order and as they stand, and no line
// for an entry that is empty or only blanks. OK stores the start map and the window takes it.
void MapCycleEditorTest::entriesThatNameNoMapAreNotWritten()
{
    QFETCH(QString, startMap);
    QFETCH(QByteArray, cycleFile);
    QFETCH(int, movedUp);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, savedFile);
    QFETCH(QStringList, windowCycle);
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.values.startMap = startMap;
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), cycleFile);
    fixture.fakes.messages.answerNext(MessageAnswer::Yes);
    auto editor = openEditor<MapCycleEditor>(fixture);
    QListWidget* cycle = control<QListWidget>(editor.get(), "lstmaps");
    if (movedUp >= 0) {
        cycle->setCurrentRow(movedUp);
        clickButton(editor.get(), "Command5");
    } else {
        clickButton(editor.get(), "Command2"); // Add, with no map chosen: an empty entry
    }
    QCOMPARE(itemTexts(cycle), entries);

    clickButton(editor.get(), "OKButton");

    QVERIFY(!editor->isVisible());
    QCOMPARE(fixture.gameFile(QStringLiteral("dod/mapcycle.txt")), savedFile);
    // OK stores row 0 even when it is empty, so the stored FirstMap and the run value both equal
    // the first entry.
    QCOMPARE(fixture.stored(QStringLiteral("FirstMap")), entries.first());
    QCOMPARE(fixture.values.startMap, entries.first());
    QCOMPARE(fixture.currentMapCycle.lines(), windowCycle);
}

void MapCycleEditorTest::unwritableCycleFileKeepsTheDialogOpen()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.values.startMap = QStringLiteral("old");
    fixture.currentMapCycle.appendLines({QStringLiteral("was")});
    // A folder at the file's path makes both reading and writing the cycle file fail.
    QVERIFY(QDir().mkpath(fixture.gamePath(QStringLiteral("dod/mapcycle.txt")))); // a folder, not a file
    fixture.fakes.messages.answerNext(MessageAnswer::Yes);
    auto editor = openEditor<MapCycleEditor>(fixture);
    QListWidget* cycle = control<QListWidget>(editor.get(), "lstmaps");
    // Reading failed, so the list holds only the start map, old. anzio is added and then moved up
    // to become the start map.
    cycle->addItem(QStringLiteral("anzio"));
    cycle->setCurrentRow(1);
    clickButton(editor.get(), "Command5");

    clickButton(editor.get(), "OKButton");

    // The failed read shows File Not Found on opening. OK then asks the question, and the failed
    // write shows the error, in that order.
    QCOMPARE(fixture.fakes.messages.texts(),
             (QStringList{"File Not Found", "Save Map Cycle?", "There has been a error!"}));
    QCOMPARE(fixture.fakes.messages.shown().last().title, QStringLiteral("Error"));
    QVERIFY(editor->isVisible());
    QCOMPARE(itemTexts(cycle), (QStringList{"anzio", "old"}));
    // FirstMap is already stored as anzio even though the file write failed. The run values and
    // the main window's cycle keep their old contents, and the dialog stays open.
    QCOMPARE(fixture.stored(QStringLiteral("FirstMap")), QStringLiteral("anzio"));
    QCOMPARE(fixture.values.startMap, QStringLiteral("old"));
    QCOMPARE(fixture.currentMapCycle.lines(), QStringList{"was"});
}

void MapCycleEditorTest::marksAreBoldAndTheGreyOfDisabledText()
{
    EditorFixture fixture;
    writeMarkedGame(fixture);
    auto editor = openEditor<MapCycleEditor>(fixture);
    QListWidget* cycle = control<QListWidget>(editor.get(), "lstmaps");
    const QPalette colours = cycle->palette();
    // The disabled text colour must differ from the normal one; otherwise every row would read as
    // grey and the grey checks would prove nothing.
    QVERIFY(colours.color(QPalette::Disabled, QPalette::Text) != colours.color(QPalette::Text));

    const QStyleOptionViewItem startMap = drawnStyle(cycle, 0);
    const QStyleOptionViewItem plain = drawnStyle(cycle, 1);

    QVERIFY(startMap.font.bold());
    // The font metrics handed to the style must be those of the bold font, so the text is measured
    // at the width it is drawn with.
    QCOMPARE(startMap.fontMetrics.horizontalAdvance(QStringLiteral("caen")),
             QFontMetrics(startMap.font).horizontalAdvance(QStringLiteral("caen")));
    QCOMPARE(startMap.palette.color(QPalette::Text), colours.color(QPalette::Disabled, QPalette::Text));
    // Only the normal text colour turns grey. The highlighted text colour stays the list's, so a
    // selected start map keeps the usual selection look.
    QCOMPARE(startMap.palette.color(QPalette::HighlightedText), colours.color(QPalette::HighlightedText));
    QCOMPARE(startMap.text, QStringLiteral("caen"));
    QVERIFY(!plain.font.bold());
    QCOMPARE(plain.palette.color(QPalette::Text), colours.color(QPalette::Text));
    QCOMPARE(plain.text, QStringLiteral("anzio"));
}

void MapCycleEditorTest::installedMapsShowWhichHaveNoWaypointFile()
{
    EditorFixture fixture;
    writeMarkedGame(fixture);
    auto editor = openEditor<MapCycleEditor>(fixture);
    QListWidget* maps = control<QListWidget>(editor.get(), "FileMaps");

    // anzio.beta.bsp matches Anzio.wpt and Flash.bsp matches FLASH.WPT without regard to case, so
    // only caen.bsp is grey and has a tooltip. No row of this list is bold.
    QCOMPARE(drawnRows(maps), (QStringList{"anzio.beta.bsp", "caen.bsp grey", "Flash.bsp"}));
    QCOMPARE(shownToolTips(maps), (QStringList{"", NoWaypointTip, ""}));
}

void MapCycleEditorTest::cycleMarksFollowEveryChange_data()
{
    // The buttons clicked, by name, or "double-click"; the row selected before, of "FileMaps" for
    // Add ("Command2") and double-click, of "lstmaps" for the others, -1 for none.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<QStringList>("toolTips");

    // At opening, caen is a start map without a waypoint file, so it is bold, grey and shows both
    // tips; kalt has no waypoint file either. Every later row starts from these four entries.
    const QStringList opened{"caen bold grey", "anzio", "flash", "kalt grey"};
    const QStringList openedTips{BothTips, "", "", NoWaypointTip};
    QTest::newRow("opening") << "" << -1 << opened << openedTips;
    QTest::newRow("Add a map without waypoints")
        << "Command2" << 1 << opened + QStringList{"caen grey"} << openedTips + QStringList{NoWaypointTip};
    // An empty entry is neither grey nor given a tooltip, even though no waypoint file matches it.
    QTest::newRow("Add with no map selected adds no map")
        << "Command2" << -1 << opened + QStringList{"<empty>"} << openedTips + QStringList{""};
    // The entry keeps the case of the file name, Flash, and it matches FLASH.WPT, so it is not
    // grey.
    QTest::newRow("double-click a map with waypoints")
        << "double-click" << 2 << opened + QStringList{"Flash"} << openedTips + QStringList{""};
    QTest::newRow("Add All") << "Command8" << -1 << opened + QStringList{"anzio", "caen grey", "Flash"}
                             << openedTips + QStringList{"", NoWaypointTip, ""};
    // Removing row 0 makes anzio the start map. It is bold with only the start tip, since it has a
    // waypoint file.
    QTest::newRow("Remove entry 0: the next is the start map")
        << "Command3" << 0 << QStringList{"anzio bold", "flash", "kalt grey"}
        << QStringList{StartMapTip, "", NoWaypointTip};
    QTest::newRow("Remove a later entry") << "Command3" << 2 << QStringList{"caen bold grey", "anzio", "kalt grey"}
                                          << QStringList{BothTips, "", NoWaypointTip};
    QTest::newRow("Move Up to entry 0") << "Command5" << 1
                                        << QStringList{"anzio bold", "caen grey", "flash", "kalt grey"}
                                        << QStringList{StartMapTip, NoWaypointTip, "", NoWaypointTip};
    // Moving caen down from row 0 gives the same list as moving anzio up, and the same marks, so
    // the marks follow the rows rather than the button used.
    QTest::newRow("Move Down from entry 0")
        << "Command6" << 0 << QStringList{"anzio bold", "caen grey", "flash", "kalt grey"}
        << QStringList{StartMapTip, NoWaypointTip, "", NoWaypointTip};
    QTest::newRow("Clear, then Add All") << "Command4 Command8" << -1 << QStringList{"anzio bold", "caen grey", "Flash"}
                                         << QStringList{StartMapTip, NoWaypointTip, ""};
    // The draw 0.0 gives position 0, which reverses the four entries. kalt, now first, becomes
    // bold and shows both tips.
    QTest::newRow("Randomize reversing the cycle")
        << "Command7" << -1 << QStringList{"kalt bold grey", "flash", "anzio", "caen grey"}
        << QStringList{BothTips, "", "", NoWaypointTip};
}

void MapCycleEditorTest::cycleMarksFollowEveryChange()
{
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(QStringList, drawn);
    QFETCH(QStringList, toolTips);

    EditorFixture fixture;
    writeMarkedGame(fixture);
    fixture.fakes.random.setNumbers({0.0f}); // position 0 reverses the cycle
    auto editor = openEditor<MapCycleEditor>(fixture);
    QListWidget* maps = control<QListWidget>(editor.get(), "FileMaps");
    QListWidget* cycle = control<QListWidget>(editor.get(), "lstmaps");
    const bool picksAMap = action == QLatin1String("Command2") || action == QLatin1String("double-click");
    if (row >= 0)
        (picksAMap ? maps : cycle)->setCurrentRow(row);

    if (action == QLatin1String("double-click")) {
        const QRect place = maps->visualItemRect(maps->item(row));
        QTest::mouseClick(maps->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(maps->viewport(), Qt::LeftButton, {}, place.center());
    } else {
        // Button names separated by spaces are clicked in order, as in Clear followed by Add All.
        for (const QString& button : action.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            clickButton(editor.get(), qPrintable(button));
    }

    QCOMPARE(drawnRows(cycle), drawn);
    QCOMPARE(shownToolTips(cycle), toolTips);
}

void MapCycleEditorTest::emptyStartMapIsMarkedAsTheStartMap()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(QStringLiteral("dod/mapcycle.txt"), "anzio\r\n");
    auto editor = openEditor<MapCycleEditor>(fixture);
    QListWidget* cycle = control<QListWidget>(editor.get(), "lstmaps");

    // The empty start map row is bold and shows only the start tip, since an empty entry gets no
    // waypoint mark. anzio is grey because this game folder has no waypoint folder at all.
    QCOMPARE(drawnRows(cycle), (QStringList{"<empty> bold", "anzio grey"}));
    QCOMPARE(shownToolTips(cycle), (QStringList{StartMapTip, NoWaypointTip}));
}

QTEST_MAIN(MapCycleEditorTest)
#include "editors_mapcycle_test.moc"
