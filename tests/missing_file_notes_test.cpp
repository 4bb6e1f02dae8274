/*
 * Checks missingFileNote, which picks the hint shown for a missing file from the last parts of its
 * path alone. The rows mix Windows and POSIX separators, a doubled separator as a composed path
 * can have, and letter case as Windows writes it, and each of these must still reach the same
 * note. The add-on's files match only below the add-on's folder, and readme.txt matches only right
 * inside a dod folder. Any other file, or a name that merely ends like a known one, gets an empty
 * note.
 */
#include "logic/files/MissingFileNotes.h"

#include <QtTest>

// Which note a missing file gets, found by the end of its path as the program composes it or as
// the system writes it.
class MissingFileNotesTest : public QObject {
    Q_OBJECT

private slots:
    void noteOfFile_data();
    void noteOfFile();
};

namespace {
// Notes shared by several rows. They are compared exactly, so their wording must match what
// missingFileNote returns.
const QString AddOn = "It comes with the ZuravAre bot add-on: is the add-on installed in this game folder?";
const QString Roster = "A new roster starts empty; closing the program creates this file.";
} // namespace

void MissingFileNotesTest::noteOfFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("note");

    // The doubled backslash before the add-on folder copies how the path is composed, and it must
    // still match.
    QTest::newRow("bot readme, composed") << "C:\\Sierra\\Half-Life\\dod\\\\zuravare\\zorvobotreadme.txt" << AddOn;
    QTest::newRow("Allied names") << "/home/me/Half-Life/dod/zuravare/allied_names.txt" << AddOn;
    // Folder and file name differ in letter case from the other rows, as Windows may write them.
    QTest::newRow("Axis names, letter case of Windows") << "C:\\HL\\DOD\\ZuravAre\\Axis_Names.TXT" << AddOn;
    QTest::newRow("map cycle") << "/games/hl/dod/mapcycle.txt"
                               << "The map cycle editor (Configure, Map Cycle Editor) creates it.";
    QTest::newRow("message of the day") << "C:\\HL\\dod\\motd.txt"
                                        << "The message of the day editor (Options, Change MOTD) creates it.";
    QTest::newRow("game readme") << "/games/hl/dod/readme.txt"
                                 << "It comes with Day of Defeat: is the game installed in this folder?";
    // Roster files match by name alone, whatever folder holds them.
    QTest::newRow("roster names") << "/home/me/RirezEdeRudeve/bots.txt" << Roster;
    QTest::newRow("roster data, composed") << "D:\\Loader\\botdata.txt" << Roster;
    QTest::newRow("the program's own readme is no game file") << "/home/me/RirezEdeRudeve/readme.txt"
                                                              << "";
    // The same readme name below the add-on's folder is not the game's readme, so only the folder
    // directly holding it decides.
    QTest::newRow("a readme of the add-on's folder is not the game's") << "/hl/dod/zuravare/readme.txt"
                                                                       << "";
    // mybots.txt ends with bots.txt but is a different name: matching is on whole path parts, not
    // on the end of the string.
    QTest::newRow("a name that only ends alike") << "/home/me/mybots.txt"
                                                 << "";
    QTest::newRow("an unknown file") << "/games/hl/dod/server.cfg"
                                     << "";
    // An empty path gets no note.
    QTest::newRow("nothing") << ""
                             << "";
}

void MissingFileNotesTest::noteOfFile()
{
    QFETCH(QString, path);
    QFETCH(QString, note);
    QCOMPARE(missingFileNote(path), note);
}

QTEST_GUILESS_MAIN(MissingFileNotesTest)
#include "missing_file_notes_test.moc"
