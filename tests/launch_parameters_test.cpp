/*
 * Tests how settings become a launch. composeLaunch turns LaunchSettings into a program path, a
 * parameter string and a working folder. splitWindowsCommandLine reads those parameters back into
 * the argument list a program would receive. startMapForLaunch picks the start map from a stored
 * value, the map cycle or the installed maps. No widgets are used, so the tests run without an
 * application object.
 */
#include "logic/launch/CommandLineSplit.h"
#include "logic/launch/LaunchCommand.h"
#include "logic/launch/StartMap.h"

#include <QtTest>

#include <optional>

namespace {
// Ends with a backslash, so program names are joined to it directly.
const QString GameFolder = QStringLiteral("C:\\Sierra\\Half-Life\\");
// Dedicated launches insert this text just before the player limit; it ends in "+maxplayers " so
// the limit follows it.
const QString BotLibrary = QStringLiteral(" +localinfo mm_gamedll Zuravare/dlls/ZORVO_bot.dll +maxplayers ");

// The int flags are check box states; the rows use 0, 1 and 2, and the row names call 2 greyed.
LaunchSettings settingsFor(int dedicated, int secure, int addCommand, int lan, const QString& additionalCommands,
                           const QString& maxPlayers, const QString& startMap)
{
    return {.gameFolder = GameFolder,
            .executableName = QStringLiteral("hl.exe"),
            .additionalCommands = additionalCommands,
            .startMap = startMap,
            .maxPlayers = maxPlayers,
            .dedicatedServer = dedicated,
            .secureServer = secure,
            .additionalCommandsEnabled = addCommand,
            .lan = lan};
}
} // namespace

class LaunchParametersTest : public QObject {
    Q_OBJECT

private slots:
    void composesTheCommand_data();
    void composesTheCommand();
    void argumentsHandedToTheProgram_data();
    void argumentsHandedToTheProgram();
    void startMapForLaunch_data();
    void startMapForLaunch();
};

void LaunchParametersTest::composesTheCommand_data()
{
    QTest::addColumn<LaunchSettings>("settings");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("parameters");

    const QString listen = GameFolder + "hl.exe";
    const QString dedicated = GameFolder + "hlds.exe";

    // In the listen worked example the empty additional commands leave two blanks after "dod".
    // Listen launches always pass sv_lan 1 and keep the additional commands even when their box is
    // 0.
    QTest::newRow("listen, worked example") << settingsFor(0, 0, 0, 0, "", "16", "m1") << listen
                                            << " -console -game dod  +sv_lan 1 +maxplayers 16 +connect +map m1";
    QTest::newRow("listen ignores secure, lan and the additional commands box")
        << settingsFor(0, 1, 0, 0, "-noipx", "16", "m1") << listen
        << " -console -game dod -noipx +sv_lan 1 +maxplayers 16 +connect +map m1";
    QTest::newRow("listen with a greyed dedicated box")
        << settingsFor(2, 0, 0, 0, "", "16", "m1") << listen
        << " -console -game dod  +sv_lan 1 +maxplayers 16 +connect +map m1";
    QTest::newRow("listen passes the missing-key text on")
        << settingsFor(0, 0, 0, 0, "oops...data not in file!", "16", "0") << listen
        << " -console -game dod oops...data not in file! +sv_lan 1 +maxplayers 16 +connect +map 0";
    // Blanks and tabs are trimmed from the ends of the player limit only: "\t1 6\t" gives "1 6".
    QTest::newRow("player limit loses outer blanks")
        << settingsFor(0, 0, 0, 0, "", " 16 ", "m1") << listen
        << " -console -game dod  +sv_lan 1 +maxplayers 16 +connect +map m1";
    QTest::newRow("player limit loses outer tabs") << settingsFor(0, 0, 0, 0, "", "\t1 6\t", "m1") << listen
                                                   << " -console -game dod  +sv_lan 1 +maxplayers 1 6 +connect +map m1";
    QTest::newRow("empty player limit and start map") << settingsFor(0, 0, 0, 0, "", "", "") << listen
                                                      << " -console -game dod  +sv_lan 1 +maxplayers  +connect +map ";
    QTest::newRow("player limit not checked") << settingsFor(0, 0, 0, 0, "", "lots", "m1") << listen
                                              << " -console -game dod  +sv_lan 1 +maxplayers lots +connect +map m1";

    // Dedicated launches use hlds.exe. A secure value of 0 adds -insecure, while 1 leaves an empty
    // slot, giving the three blanks seen in the next row.
    QTest::newRow("dedicated, worked example")
        << settingsFor(1, 0, 0, 0, "", "16", "m1") << dedicated
        << " -console -game dod -insecure  +sv_lan 0" + BotLibrary + "16 +connect +map m1";
    QTest::newRow("dedicated, secure, no additional commands")
        << settingsFor(1, 1, 1, 0, "", "16", "m1") << dedicated
        << " -console -game dod   +sv_lan 0" + BotLibrary + "16 +connect +map m1";
    QTest::newRow("dedicated drops the additional commands when its box is clear")
        << settingsFor(1, 1, 0, 1, "-noipx", "16", "m1") << dedicated
        << " -console -game dod   +sv_lan 1" + BotLibrary + "16 +connect +map m1";
    QTest::newRow("dedicated with additional commands and lan")
        << settingsFor(1, 1, 1, 1, "-noipx", "16", "m1") << dedicated
        << " -console -game dod  -noipx +sv_lan 1" + BotLibrary + "16 +connect +map m1";
    // With every box at 2, the launch adds -insecure, keeps the commands and passes sv_lan 0. " 8"
    // is trimmed to 8, and an empty start map leaves "+map " at the end.
    QTest::newRow("dedicated, greyed boxes: insecure, commands kept, no lan")
        << settingsFor(1, 2, 2, 2, "-noipx", " 8", "") << dedicated
        << " -console -game dod -insecure -noipx +sv_lan 0" + BotLibrary + "8 +connect +map ";
}

void LaunchParametersTest::composesTheCommand()
{
    QFETCH(LaunchSettings, settings);
    QFETCH(QString, program);
    QFETCH(QString, parameters);

    const LaunchCommand command = composeLaunch(settings);
    QCOMPARE(command.program, program);
    QCOMPARE(command.parameters, parameters);
    // The working folder is the game folder in every row.
    QCOMPARE(command.workingFolder, GameFolder);
}

// Only the additional commands change. start and end are the fixed words of a listen launch with
// 16 players and start map m1.
void LaunchParametersTest::argumentsHandedToTheProgram_data()
{
    QTest::addColumn<QString>("additionalCommands");
    QTest::addColumn<QStringList>("arguments");

    const QStringList start{"-console", "-game", "dod"};
    const QStringList end{"+sv_lan", "1", "+maxplayers", "16", "+connect", "+map", "m1"};

    QTest::newRow("none") << "" << start + end;
    QTest::newRow("shell characters stay literal")
        << "+hostname a;b&&c $(id) `x` |y >z"
        << start + QStringList{"+hostname", "a;b&&c", "$(id)", "`x`", "|y", ">z"} + end;
    QTest::newRow("quotes group blanks") << R"(+hostname "My Server" +rcon_password "")"
                                         << start + QStringList{"+hostname", "My Server", "+rcon_password", ""} + end;
    QTest::newRow("backslashes") << R"(-path C:\a\b\ "C:\x y\\" a\"b)"
                                 << start + QStringList{"-path", R"(C:\a\b\)", R"(C:\x y\)", R"(a"b)"} + end;
}

// Where a program takes an argument list, this is what the launch hands it.
void LaunchParametersTest::argumentsHandedToTheProgram()
{
    QFETCH(QString, additionalCommands);
    QFETCH(QStringList, arguments);

    const LaunchCommand command = composeLaunch(settingsFor(0, 0, 0, 0, additionalCommands, "16", "m1"));
    QCOMPARE(splitWindowsCommandLine(command.parameters), arguments);
}

// A non-empty stored map wins. An unset or empty stored map falls back to the first cycle entry
// that is not blank, where " " counts as blank. With no such entry, the first installed file name
// is used up to its first dot, so "dod_anzio.beta.bsp" gives "dod_anzio". With neither a cycle nor
// installed maps, an unset stored map gives "0" and an empty one stays empty.
void LaunchParametersTest::startMapForLaunch_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QStringList>("cycle");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("startMap");

    const std::optional<QString> none;
    const QStringList cycle{"dod_flash", "dod_kalt"};
    const QStringList installed{"dod_anzio.bsp", "dod_zalec.bsp"};
    QTest::newRow("stored map") << std::optional<QString>("dod_caen") << cycle << installed << "dod_caen";
    QTest::newRow("none stored: the cycle's first") << none << cycle << installed << "dod_flash";
    QTest::newRow("stored empty: the cycle's first")
        << std::optional<QString>("") << cycle << installed << "dod_flash";
    QTest::newRow("empty cycle entries passed over")
        << none << QStringList{"", " ", "dod_kalt"} << installed << "dod_kalt";
    QTest::newRow("no cycle: the first installed map") << none << QStringList{} << installed << "dod_anzio";
    QTest::newRow("installed map name up to its first dot")
        << none << QStringList{""} << QStringList{"dod_anzio.beta.bsp"} << "dod_anzio";
    QTest::newRow("neither, none stored: the classic text") << none << QStringList{} << QStringList{} << "0";
    QTest::newRow("neither, stored empty: kept empty")
        << std::optional<QString>("") << QStringList{} << QStringList{} << "";
}

void LaunchParametersTest::startMapForLaunch()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(QStringList, cycle);
    QFETCH(QStringList, installed);
    QFETCH(QString, startMap);
    // The :: prefix calls the free function, since the slot has the same name.
    QCOMPARE(::startMapForLaunch(stored, cycle, installed), startMap);
}

// Runs the slots without a QApplication, since no widgets are made.
QTEST_APPLESS_MAIN(LaunchParametersTest)
#include "launch_parameters_test.moc"
