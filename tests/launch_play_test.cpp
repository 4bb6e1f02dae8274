#include "logic/launch/QtProgramLauncher.h"
#include "support/Clicks.h"
#include "support/FileBytes.h"
#include "support/LoaderFixture.h"
#include "support/ModalDialogs.h"
#include "support/StandInProgram.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"
#include "widgets/window/RunValues.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {
// The first test splits this on single spaces into separate expected arguments, so it must hold no
// quoted text or doubled spaces.
const QString BotLibrary = QStringLiteral("+localinfo mm_gamedll Zuravare/dlls/ZORVO_bot.dll +maxplayers");

QString canonicalFolder(const QString& path)
{
    return QDir(path).canonicalPath();
}
} // namespace

// A program folder whose settings file points at a game folder with "dod/maps/", and the main
// window started up from them. The program starts go to the given launcher, or to the fake one
// when none is given; every other service is a fake.
struct PlayWindow : LoaderFixture {
    // Taken from the first started window in the constructor; a later startWindow builds new
    // controls that this does not follow.
    MainControls* c = nullptr;

    // The game folder holds the given map files and, when given, a map cycle file.
    PlayWindow(ProgramLauncher* launcher, const std::optional<QString>& firstMap,
               const std::optional<QByteArray>& cycleFile = {}, const QStringList& mapFiles = {})
        : LoaderFixture(launcher)
    {
        // Both folders are made even when no map or cycle file is given, so later writes into them
        // have a folder to land in.
        QDir().mkpath(gamePath("dod/maps"));
        QDir().mkpath(gamePath("dod/zuravare"));
        if (cycleFile)
            writeBytes(gamePath("dod/mapcycle.txt"), *cycleFile);
        for (const QString& map : mapFiles)
            writeBytes(gamePath("dod/maps/" + map), "map");
        // These are written before startWindow so the window reads them at start-up; FirstMap is
        // left out entirely when firstMap is empty, which the start map rows use as the missing
        // key.
        setting("term", "1");
        setting("AppPath", gameFolder());
        setting("AppName", "hl.exe");
        if (firstMap)
            setting("FirstMap", *firstMap);

        startWindow();
        c = &controls();
        // Start-up state is reset so each test begins alike: no extra commands, a player count of
        // 16, and no messages left from start-up, so only those raised by Play are seen.
        window()->values().additionalCommands.clear();
        c->maxPlayersEdit->setText("16");
        fakes.messages.clear();
    }

    void play() { QTest::mouseClick(c->playButton, Qt::LeftButton); }
};

class LaunchPlayTest : public QObject {
    Q_OBJECT

private slots:
    void playStartsTheGameAndCloses_data();
    void playStartsTheGameAndCloses();
    void playReadsEachLaunchBox_data();
    void playReadsEachLaunchBox();
    void missingProgramKeepsTheWindowOpen();
    void startMapIsReadAgain_data();
    void startMapIsReadAgain();
    void unconfirmedGamePathLeavesTheGame_data();
    void unconfirmedGamePathLeavesTheGame();
};

// Each row gives the server kind, the additional command text, the program file name in the game
// folder, and the exact argument list that program receives.
void LaunchPlayTest::playStartsTheGameAndCloses_data()
{
    QTest::addColumn<bool>("dedicated");
    QTest::addColumn<QString>("additionalCommands");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    const QString userText = R"(+hostname "My Server" a;b&&c $(touch pwned) `touch pwned` C:\dod\ "C:\x y\\" q\"uote)";
    const QStringList userArguments{"+hostname", "My Server", "a;b&&c",     "$(touch",    "pwned)",
                                    "`touch",    "pwned`",    R"(C:\dod\)", R"(C:\x y\)", R"(q"uote)"};
    const QStringList start{"-console", "-game", "dod"};
    const QStringList end{"16", "+connect", "+map", "dod_anzio"};

    // A listen server gets +sv_lan 1 and a bare +maxplayers before the shared end, whose 16 is its
    // value; the dedicated row adds -insecure, +sv_lan 0 and the bot arguments, which themselves
    // end in +maxplayers.
    QTest::newRow("listen server") << false << userText << "hl.exe"
                                   << start + userArguments + QStringList{"+sv_lan", "1", "+maxplayers"} + end;
    QTest::newRow("dedicated server") << true << userText << "hlds.exe"
                                      << start + QStringList{"-insecure"} + userArguments +
                                             QStringList{"+sv_lan", "0"} + BotLibrary.split(' ') + end;
    // The commands box is still ticked on this row, but with empty text nothing lands between dod
    // and +sv_lan.
    QTest::newRow("listen server, empty roster, no commands")
        << false << ""
        << "hl.exe" << start + QStringList{"+sv_lan", "1", "+maxplayers"} + end;
}

// The real launcher starts a stand-in program that records what it was handed.
void LaunchPlayTest::playStartsTheGameAndCloses()
{
    QFETCH(bool, dedicated);
    QFETCH(QString, additionalCommands);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    QtProgramLauncher launcher;
    PlayWindow loader(&launcher, QStringLiteral("dod_anzio"));
    QTemporaryDir logFolder;
    const QString log = logFolder.filePath("run.log");
    QVERIFY(writeStandInProgram(loader.gamePath(program), log));

    // Written with a CRLF ending so the last check can prove the file is left byte for byte as it
    // was.
    const QByteArray botCfg = "rank 1\r\n";
    writeBytes(loader.gamePath("dod/zuravare/bot.cfg"), botCfg);
    loader.window()->values().additionalCommands = additionalCommands;
    loader.c->dedicatedServerCheck->setValue(dedicated ? 1 : 0);
    loader.c->additionalCommandsCheck->setValue(1);
    loader.c->secureServerCheck->setValue(0);
    // With the LAN box cleared the listen row still expects +sv_lan 1 and the dedicated row 0; the
    // padded " 16 " must reach the program and the settings as 16.
    loader.c->lanCheck->setValue(0);
    loader.c->maxPlayersEdit->setText(" 16 ");
    // A roster entry is added only on rows with commands, so the empty row also checks that
    // botdata.txt is written empty.
    const bool withRoster = !additionalCommands.isEmpty();
    if (withRoster) {
        loader.c->rosterList->addItem("Allies Rifleman Able 3");
        loader.c->rosterDataLines->appendLines({"addbot 1 1 3 Able"});
    }
    // The spy is attached before Play so the close signal it emits is counted.
    QSignalSpy closed(loader.window(), &MainWindow::closed);

    loader.play();

    // On failure the joined message texts are printed, showing why the window stayed open.
    QVERIFY2(loader.fakes.messages.texts().isEmpty(), qPrintable(loader.fakes.messages.texts().join('\n')));
    QCOMPARE(closed.count(), 1);
    QVERIFY(!loader.window()->isVisible());
    // The program runs on its own after the window closes, so the log is polled for up to ten
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(readRecordedRun(log).has_value(), 10000);
    const RecordedRun run = *readRecordedRun(log);
    QCOMPARE(run.arguments, arguments);
    QCOMPARE(canonicalFolder(run.workingFolder), canonicalFolder(loader.gameFolder()));
    // No file named pwned in the working folder shows that no shell ran the $(...) or backtick
    // parts of the user's text.
    QVERIFY(!QFile::exists(loader.gamePath("pwned")));

    // The close step saved the settings and the roster; bot.cfg was not touched.
    QCOMPARE(loader.stored("maxplayers"), QStringLiteral("16"));
    QCOMPARE(loader.stored("DServer"), dedicated ? QStringLiteral("1") : QStringLiteral("0"));
    // botdata.txt holds each roster data line ended by CRLF, here one line, and nothing when no
    // roster was added; bots.txt is written either way.
    const QByteArray rosterData = withRoster ? QByteArray("addbot 1 1 3 Able\r\n") : QByteArray();
    QCOMPARE(readBytes(loader.programPath("botdata.txt")), rosterData);
    QVERIFY(QFile::exists(loader.programPath("bots.txt")));
    QCOMPARE(readBytes(loader.gamePath("dod/zuravare/bot.cfg")), botCfg);
}

void LaunchPlayTest::playReadsEachLaunchBox_data()
{
    QTest::addColumn<int>("dedicated");
    QTest::addColumn<int>("secure");
    QTest::addColumn<int>("addCommand");
    QTest::addColumn<int>("lan");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("parameters");

    // One box ticked at a time, and the listen server with every other box ticked: a box read in
    // place of another changes the command of at least one row.
    const QString bots = " +localinfo mm_gamedll Zuravare/dlls/ZORVO_bot.dll +maxplayers 16 +connect +map dod_anzio";
    // Each part of the parameters is joined by one space even when empty: with secure ticked and
    // no commands, both slots are empty and three spaces separate dod from +sv_lan.
    QTest::newRow("dedicated, secure") << 1 << 1 << 0 << 0 << "hlds.exe"
                                       << " -console -game dod   +sv_lan 0" + bots;
    QTest::newRow("dedicated, additional commands") << 1 << 0 << 1 << 0 << "hlds.exe"
                                                    << " -console -game dod -insecure -noipx +sv_lan 0" + bots;
    QTest::newRow("dedicated, lan") << 1 << 0 << 0 << 1 << "hlds.exe"
                                    << " -console -game dod -insecure  +sv_lan 1" + bots;
    // A listen server has only the commands slot between dod and +sv_lan and no bot arguments, so
    // here a single space precedes -noipx.
    QTest::newRow("listen, every other box")
        << 0 << 1 << 1 << 1 << "hl.exe"
        << " -console -game dod -noipx +sv_lan 1 +maxplayers 16 +connect +map dod_anzio";
}

void LaunchPlayTest::playReadsEachLaunchBox()
{
    QFETCH(int, dedicated);
    QFETCH(int, secure);
    QFETCH(int, addCommand);
    QFETCH(int, lan);
    QFETCH(QString, program);
    QFETCH(QString, parameters);

    // With no launcher given the fake records the request without starting anything.
    PlayWindow loader(nullptr, QStringLiteral("dod_anzio"));
    loader.window()->values().additionalCommands = QStringLiteral("-noipx");
    loader.c->dedicatedServerCheck->setValue(dedicated);
    loader.c->secureServerCheck->setValue(secure);
    loader.c->additionalCommandsCheck->setValue(addCommand);
    loader.c->lanCheck->setValue(lan);

    loader.play();

    const QString folder = loader.gameFolder();
    // The program is the game folder text followed directly by its name, and the parameters are
    // one string starting with a space.
    QCOMPARE(loader.fakes.launcher.started(), (QList<StartRequest>{{folder + program, parameters, folder}}));
}

void LaunchPlayTest::missingProgramKeepsTheWindowOpen()
{
    QtProgramLauncher launcher;
    PlayWindow loader(&launcher, QStringLiteral("dod_anzio"));
    QSignalSpy closed(loader.window(), &MainWindow::closed);

    // No hl.exe exists in the game folder, so the real launcher fails to start it.
    loader.play();

    const QList<Message>& shown = loader.fakes.messages.shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, "Could not start " + loader.gameFolder() + "hl.exe");
    QCOMPARE(shown[0].title, QStringLiteral("RirezEde Rudeve"));
    QCOMPARE(shown[0].icon, MessageIcon::Information);
    QCOMPARE(closed.count(), 0);
    QVERIFY(loader.window()->isVisible());
    // The failed start skips the close step, so maxplayers is not saved, unlike the successful
    // start where it reads 16.
    QCOMPARE(loader.stored("maxplayers"), QStringLiteral("<missing>"));

    // Once the program is there, the same button starts it.
    QTemporaryDir logFolder;
    // Writing the program and clicking again on the same open window shows the failure left it
    // usable.
    QVERIFY(writeStandInProgram(loader.gamePath("hl.exe"), logFolder.filePath("run.log")));
    loader.play();
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(readRecordedRun(logFolder.filePath("run.log")).has_value(), 10000);
}

// The start map comes from FirstMap as read at Play; a missing or empty key falls back to the
// cycle's first line, then to the first installed map.
void LaunchPlayTest::startMapIsReadAgain_data()
{
    QTest::addColumn<std::optional<QString>>("storedAtStartUp");
    QTest::addColumn<std::optional<QString>>("storedAtPlay");
    QTest::addColumn<std::optional<QByteArray>>("cycleFile");
    QTest::addColumn<QStringList>("mapFiles");
    QTest::addColumn<QString>("startMap");

    const std::optional<QString> none;
    const std::optional<QByteArray> noCycle;
    const std::optional<QByteArray> cycle("dod_flash\r\ndod_kalt\r\n");
    // dod_anzio is expected ahead of dod_zalec though written second, and the .bsp suffix is
    // dropped from the map name.
    const QStringList maps{"dod_zalec.bsp", "dod_anzio.bsp"};
    QTest::newRow("changed since start-up")
        << std::optional<QString>("dod_anzio") << std::optional<QString>("dod_avalanche") << cycle << maps
        << "dod_avalanche";
    QTest::newRow("missing key: the cycle's first map") << none << none << cycle << maps << "dod_flash";
    QTest::newRow("emptied key: the cycle's first map")
        << std::optional<QString>("dod_anzio") << std::optional<QString>("") << cycle << maps << "dod_flash";
    QTest::newRow("missing key, no cycle: the first installed map") << none << none << noCycle << maps << "dod_anzio";
    QTest::newRow("missing key, an empty cycle: the first installed map")
        << none << none << std::optional<QByteArray>("") << maps << "dod_anzio";
    // With nothing to fall back on, a missing key gives "0" while an empty key gives an empty map.
    QTest::newRow("missing key, no cycle, no map") << none << none << noCycle << QStringList() << "0";
    QTest::newRow("empty key, no cycle, no map")
        << std::optional<QString>("dod_anzio") << std::optional<QString>("") << noCycle << QStringList() << "";
}

void LaunchPlayTest::startMapIsReadAgain()
{
    QFETCH(std::optional<QString>, storedAtStartUp);
    QFETCH(std::optional<QString>, storedAtPlay);
    QFETCH(std::optional<QByteArray>, cycleFile);
    QFETCH(QStringList, mapFiles);
    QFETCH(QString, startMap);

    PlayWindow loader(nullptr, storedAtStartUp, cycleFile, mapFiles);
    // Rewriting the key after start-up makes the rows check that Play reads the setting again
    // instead of keeping what start-up saw.
    if (storedAtPlay)
        loader.setting("FirstMap", *storedAtPlay);

    loader.play();

    const QString folder = loader.gameFolder();
    const QList<StartRequest> expected{
        {folder + "hl.exe", " -console -game dod  +sv_lan 1 +maxplayers 16 +connect +map " + startMap, folder}};
    QCOMPARE(loader.fakes.launcher.started(), expected);
    // Play also leaves the chosen map in the window's run values.
    QCOMPARE(loader.window()->values().startMap, startMap);
}

void LaunchPlayTest::unconfirmedGamePathLeavesTheGame_data()
{
    QTest::addColumn<QString>("storedProgram");
    QTest::addColumn<bool>("browseElsewhere");
    QTest::addColumn<bool>("okFirst");
    QTest::newRow("Cancel after browsing to another game") << "hl.exe" << true << false;
    // The upper-case name checks that the stored program name is used in its stored case.
    QTest::newRow("OK with no program chosen, then Cancel") << "HL.EXE" << false << true;
}

// The game path dialog closed without a confirmed OK leaves the stored game as the window uses
// it: after a fresh start, Play starts the stored program in the stored folder.
void LaunchPlayTest::unconfirmedGamePathLeavesTheGame()
{
    QFETCH(QString, storedProgram);
    QFETCH(bool, browseElsewhere);
    QFETCH(bool, okFirst);
    PlayWindow loader(nullptr, QStringLiteral("dod_anzio"));
    loader.setting("AppName", storedProgram);
    QTemporaryDir otherGame;
    QVERIFY(QDir().mkpath(otherGame.filePath("dod/maps")));

    // The handler runs once the dialog opens; Command1 browses to the other game through the fake
    // folder chooser, OK with no program chosen is refused with a message, and Cancel closes the
    // dialog in every row.
    const auto dialogDone = whenModalShown([&](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmsetpath"));
        if (browseElsewhere) {
            loader.fakes.folders.chooseNext(otherGame.path());
            clickButton(dialog, "Command1");
        }
        if (okFirst)
            clickButton(dialog, "OKButton");
        clickButton(dialog, "CancelButton");
    });
    loader.c->setPathsAction->trigger();
    QTRY_VERIFY(*dialogDone);
    QCOMPARE(loader.fakes.messages.texts(),
             okFirst ? QStringList{"Select Half-Life or Counter-Strike"} : QStringList());
    // Neither row confirms a new path, so no restart is asked for and both stored keys keep their
    // values.
    QVERIFY(!loader.window()->restartPending());
    QCOMPARE(loader.stored("AppPath"), loader.gameFolder());
    QCOMPARE(loader.stored("AppName"), storedProgram);

    // A fresh window reads the settings again; controls() is read anew here since c belongs to the
    // first window.
    loader.startWindow();
    loader.fakes.messages.clear();
    QTest::mouseClick(loader.controls().playButton, Qt::LeftButton);

    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    QCOMPARE(loader.fakes.launcher.started().size(), 1);
    QCOMPARE(loader.fakes.launcher.started().first().program, loader.gameFolder() + storedProgram);
    QCOMPARE(loader.fakes.launcher.started().first().workingFolder, loader.gameFolder());
}

// The moc include is needed because the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(LaunchPlayTest)
#include "launch_play_test.moc"
