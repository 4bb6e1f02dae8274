/*
 * Checks the roster helpers that need no window. It builds a roster entry from the team, class,
 * skill and name, and parses an "addbot" data line back into optional fields. It also looks up the
 * class entries and team number of each army, the picture of each class entry and the names file
 * of each army, and checks whether there is room to add a bot or to draw one. Each test is a
 * QtTest data table paired with a slot that fetches one row, calls one free function and compares
 * the result. No state is shared between tests.
 */
#include "logic/roster/ArmyCatalogue.h"
#include "logic/roster/DataLine.h"
#include "logic/roster/RosterEntry.h"
#include "logic/roster/RosterRoom.h"

#include <QtTest>

#include <optional>

using OptionalText = std::optional<QString>;
// Registering std::optional<QString> lets a data column tell a missing field (nullopt) apart from
// a field that is present but empty (""). Registering Army lets the enum be a column type.
Q_DECLARE_METATYPE(OptionalText)
Q_DECLARE_METATYPE(Army)

class RosterLinesTest : public QObject {
    Q_OBJECT

private slots:
    void entryFromTypedName_data();
    void entryFromTypedName();
    void nameUsedAsItStands();
    void parse_data();
    void parse();
    void classEntriesOfEachArmy_data();
    void classEntriesOfEachArmy();
    void pictureOfEachEntry_data();
    void pictureOfEachEntry();
    void namesFileOfEachArmy();
    void room_data();
    void room();
};

void RosterLinesTest::entryFromTypedName_data()
{
    QTest::addColumn<QString>("team");
    QTest::addColumn<QString>("classNumber");
    QTest::addColumn<QString>("skill");
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("displayLine");
    QTest::addColumn<QString>("dataLine");

    // The display line and the data line are checked apart because they differ once the name is
    // empty.
    QTest::newRow("allied sniper") << "1"
                                   << "3"
                                   << "5"
                                   << "Baker"
                                   << "Baker"
                                   << "addbot 1 3 5 Baker";
    // Only a truly empty name takes the defaults. The display default "ZuravAre " and the data
    // default "Zuravare" differ in case and in the trailing blank.
    QTest::newRow("empty name takes both defaults") << "0"
                                                    << "0"
                                                    << "4"
                                                    << ""
                                                    << "ZuravAre "
                                                    << "addbot 0 0 4 Zuravare";
    QTest::newRow("name with a blank") << "1"
                                       << "5"
                                       << "7"
                                       << "Dog Company"
                                       << "Dog Company"
                                       << "addbot 1 5 7 Dog Company";
    QTest::newRow("skill as typed") << "2"
                                    << "1"
                                    << "x"
                                    << "Hans"
                                    << "Hans"
                                    << "addbot 2 1 x Hans";
    // Fields are always joined with one blank each. With an empty skill, "4", "" and "Hans"
    // therefore give two blanks in a row: "addbot 2 4  Hans".
    QTest::newRow("empty skill leaves two blanks") << "2"
                                                   << "4"
                                                   << ""
                                                   << "Hans"
                                                   << "Hans"
                                                   << "addbot 2 4  Hans";
    // A name of one blank is not empty, so no default is used. The data line ends with the skill's
    // blank followed by the name's blank.
    QTest::newRow("blank name is not empty") << "1"
                                             << "0"
                                             << "3"
                                             << " "
                                             << " "
                                             << "addbot 1 0 3  ";
}

void RosterLinesTest::entryFromTypedName()
{
    QFETCH(QString, team);
    QFETCH(QString, classNumber);
    QFETCH(QString, skill);
    QFETCH(QString, typedName);
    QFETCH(QString, displayLine);
    QFETCH(QString, dataLine);

    // entryForTypedName is the variant that puts the default names in place of an empty name.
    const RosterEntry entry = entryForTypedName(team, classNumber, skill, typedName);
    QCOMPARE(entry.displayLine, displayLine);
    QCOMPARE(entry.dataLine, dataLine);
}

void RosterLinesTest::nameUsedAsItStands()
{
    // Unlike entryForTypedName, entryForName takes the empty name as it is. The display line is
    // empty and the data line ends with the blank after the skill.
    const RosterEntry entry = entryForName("2", "3", "0", "");
    QCOMPARE(entry.displayLine, QString());
    QCOMPARE(entry.dataLine, QStringLiteral("addbot 2 3 0 "));
}

// In the expected results, the first four blank-separated words are the command, team, class and
// skill. Everything after the blank that follows the skill is the name, kept exactly. A field that
// is absent is nullopt, and one that is present but empty is "".
void RosterLinesTest::parse_data()
{
    QTest::addColumn<QString>("dataLine");
    QTest::addColumn<OptionalText>("team");
    QTest::addColumn<OptionalText>("classNumber");
    QTest::addColumn<OptionalText>("skill");
    QTest::addColumn<OptionalText>("name");

    const OptionalText none;
    QTest::newRow("axis") << "addbot 2 3 6 Hans" << OptionalText("2") << OptionalText("3") << OptionalText("6")
                          << OptionalText("Hans");
    QTest::newRow("name with a blank comes back whole")
        << "addbot 1 4 5 John Smith" << OptionalText("1") << OptionalText("4") << OptionalText("5")
        << OptionalText("John Smith");
    // Trace: "addbot 1 0 1  Baker  Able " gives team "1", class "0" and skill "1". What is left
    // after the skill's blank, " Baker  Able ", is the name, blanks included.
    QTest::newRow("name keeps its blanks, inside and at both ends")
        << "addbot 1 0 1  Baker  Able " << OptionalText("1") << OptionalText("0") << OptionalText("1")
        << OptionalText(" Baker  Able ");
    // A trailing blank after the skill makes the name present but empty. Compare the next row,
    // where the blank is missing and the name is nullopt.
    QTest::newRow("empty name after the skill's blank")
        << "addbot 2 1 4 " << OptionalText("2") << OptionalText("1") << OptionalText("4") << OptionalText("");
    QTest::newRow("no blank after the skill")
        << "addbot 2 1 4" << OptionalText("2") << OptionalText("1") << OptionalText("4") << none;
    QTest::newRow("auto") << "addbot 0 0 3 Zuravare" << OptionalText("0") << OptionalText("0") << OptionalText("3")
                          << OptionalText("Zuravare");
    // Two blanks in a row make an empty skill field, and the name still starts after the blank
    // that ends it.
    QTest::newRow("empty skill") << "addbot 1 2  X" << OptionalText("1") << OptionalText("2") << OptionalText("")
                                 << OptionalText("X");
    QTest::newRow("team only") << "addbot 1" << OptionalText("1") << none << none << none;
    QTest::newRow("three fields") << "addbot 2 9" << OptionalText("2") << OptionalText("9") << none << none;
    // The command word itself is not returned, so "addbot" alone and an empty line both give four
    // nullopt fields.
    QTest::newRow("one word") << "addbot" << none << none << none << none;
    QTest::newRow("empty line") << "" << none << none << none << none;
}

void RosterLinesTest::parse()
{
    QFETCH(QString, dataLine);
    QFETCH(OptionalText, team);
    QFETCH(OptionalText, classNumber);
    QFETCH(OptionalText, skill);
    QFETCH(OptionalText, name);

    const DataLineFields fields = parseDataLine(dataLine);
    QCOMPARE(fields.team, team);
    QCOMPARE(fields.classNumber, classNumber);
    QCOMPARE(fields.skill, skill);
    QCOMPARE(fields.name, name);
}

// Each class's row in the list is its class number in data lines: for example "Sniper" at row 3
// gives "addbot 1 3 ...". The team number is the text written in the second field.
void RosterLinesTest::classEntriesOfEachArmy_data()
{
    QTest::addColumn<Army>("army");
    QTest::addColumn<QString>("team");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("allies") << Army::Allies << "1"
                            << QStringList{"Random Allied", "Rifle Man",        "Sargeant",
                                           "Sniper",        "Support Infantry", "Machine Gunner"};
    QTest::newRow("axis") << Army::Axis << "2"
                          << QStringList{"Random Axis",        "Grenadier",        "Unteroffizier",
                                         "Scharfsch\u00fctze", "Scharf\u00fchrer", "MG-Sch\u00fctze"};
}

void RosterLinesTest::classEntriesOfEachArmy()
{
    QFETCH(Army, army);
    QFETCH(QString, team);
    QFETCH(QStringList, entries);

    QCOMPARE(classEntries(army), entries);
    QCOMPARE(teamNumber(army), team);
}

// Every class entry has a picture, and only the first entry of each army is the random class. The
// file names are compared exactly, including their case.
void RosterLinesTest::pictureOfEachEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("randomClass");

    QTest::newRow("Random Allied") << "Random Allied"
                                   << "allied_para.jpg" << true;
    QTest::newRow("Rifle Man") << "Rifle Man"
                               << "allied_light.jpg" << false;
    QTest::newRow("Sargeant") << "Sargeant"
                              << "allied_medium.jpg" << false;
    QTest::newRow("Sniper") << "Sniper"
                            << "allied_sniper.jpg" << false;
    QTest::newRow("Support Infantry") << "Support Infantry"
                                      << "allied_heavy.jpg" << false;
    QTest::newRow("Machine Gunner") << "Machine Gunner"
                                    << "allied_mg.jpg" << false;
    QTest::newRow("Random Axis") << "Random Axis"
                                 << "Axis_para.jpg" << true;
    QTest::newRow("Grenadier") << "Grenadier"
                               << "Axis_light.jpg" << false;
    QTest::newRow("Unteroffizier") << "Unteroffizier"
                                   << "Axis_medium.jpg" << false;
    QTest::newRow("Scharfsch\u00fctze") << "Scharfsch\u00fctze"
                                        << "Axis_sniper.jpg" << false;
    QTest::newRow("Scharf\u00fchrer") << "Scharf\u00fchrer"
                                      << "Axis_heavy.jpg" << false;
    QTest::newRow("MG-Sch\u00fctze") << "MG-Sch\u00fctze"
                                     << "Axis_mg.jpg" << false;
}

void RosterLinesTest::pictureOfEachEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, picture);
    QFETCH(bool, randomClass);

    // classPicture returns nullopt for text that is no class entry, so found must be checked
    // before it is dereferenced.
    const std::optional<ClassPicture> found = classPicture(entry);
    QVERIFY(found);
    QCOMPARE(found->fileName, picture);
    QCOMPARE(found->randomClass, randomClass);
}

// The names files are relative paths with backslash separators, to be joined onto the game data
// folder.
void RosterLinesTest::namesFileOfEachArmy()
{
    QCOMPARE(namesFile(Army::Allies), QStringLiteral("zuravare\\allied_names.txt"));
    QCOMPARE(namesFile(Army::Axis), QStringLiteral("zuravare\\axis_names.txt"));
    // The loop checks that the lookup refuses text that is not a class entry: the auto entry, a
    // window caption, the empty string and a lower-case "sniper". So the lookup matches the entry
    // exactly, case included.
    for (const char* other : {"Auto Selecting", "Choose Team", "", "sniper"})
        QVERIFY2(!classPicture(QString::fromLatin1(other)), other);
}

// Every row fits this rule: adding needs entries < maxPlayers, and drawing needs entries + 1 <
// maxPlayers, both under the 32,767 cap. For example, 10.5 players with 10 bots can add (10 <
// 10.5) but not draw (11 is not below 10.5).
void RosterLinesTest::room_data()
{
    // maxPlayers is a double, so fractional, zero and negative values reach the functions as they
    // are.
    QTest::addColumn<double>("maxPlayers");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("roomToAdd");
    QTest::addColumn<bool>("roomToDraw");

    QTest::newRow("3 players, 2 bots") << 3.0 << 2 << true << false;
    QTest::newRow("3 players, 3 bots") << 3.0 << 3 << false << false;
    QTest::newRow("10 players, 8 bots") << 10.0 << 8 << true << true;
    QTest::newRow("10 players, 9 bots") << 10.0 << 9 << true << false;
    QTest::newRow("1 player, empty") << 1.0 << 0 << true << false;
    QTest::newRow("2 players, empty") << 2.0 << 0 << true << true;
    QTest::newRow("2 players, 1 bot") << 2.0 << 1 << true << false;
    QTest::newRow("no number, empty") << 0.0 << 0 << false << false;
    QTest::newRow("negative") << -4.0 << 0 << false << false;
    QTest::newRow("10.5 players, 9 bots") << 10.5 << 9 << true << true;
    QTest::newRow("10.5 players, 10 bots") << 10.5 << 10 << true << false;
    QTest::newRow("10.5 players, 11 bots") << 10.5 << 11 << false << false;
    // A roster list holds 32,767 lines at the most, written out so that a change to the program's
    // constant shows.
    QTest::newRow("full lists, to add") << 1e9 << 32766 << true << true;
    QTest::newRow("full lists") << 1e9 << 32767 << false << false;
}

void RosterLinesTest::room()
{
    QFETCH(double, maxPlayers);
    QFETCH(int, entries);
    QFETCH(bool, roomToAdd);
    QFETCH(bool, roomToDraw);

    // Both checks get the same inputs in every row. Drawing is the stricter check, because a drawn
    // bot must leave one more place free.
    QCOMPARE(roomForAddedBot(maxPlayers, entries), roomToAdd);
    QCOMPARE(roomForDrawnBot(maxPlayers, entries), roomToDraw);
}

// QTEST_APPLESS_MAIN creates no application object. That is enough here, since these tests build
// no widgets.
QTEST_APPLESS_MAIN(RosterLinesTest)
#include "roster_lines_test.moc"
