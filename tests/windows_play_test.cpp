#include "logic/launch/QtProgramLauncher.h"
#include "support/Clicks.h"
#include "support/FileBytes.h"
#include "support/LoaderFixture.h"
#include "support/ProgramRun.h"
#include "widgets/window/MainControls.h"

#include <QtTest>
#include <QtWidgets>

// On Windows the game gets one command line: its own path in quotes, then the parameters byte for
// byte, blanks included, in the game folder. A stand-in game records what it got, started by the
// window's Play, by --play and by the line --print-launch prints, in a game folder with a blank.
class WindowsPlayTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gameGetsTheWorkedExampleLine_data();
    void gameGetsTheWorkedExampleLine();

private:
    // Both folders hold blanks, so quoting and spacing in the launch line are tested.
    QString profileFolder() const { return m_loader->root() + "/my servers/"; }
    QString settingsFile() const { return QDir::toNativeSeparators(profileFolder() + "zorvobotloader.ini"); }
    // Native separators with a trailing backslash; it is written into the profile as AppPath and
    // compared with the printed line.
    QString gameFolder() const { return QDir::toNativeSeparators(m_loader->root() + "/Half Life/"); }

    std::unique_ptr<LoaderFixture> m_loader;
    QtProgramLauncher m_launcher;
};

namespace {
// Every candidate gets a recording copy, so the test can prove that only the chosen one ran.
const QString GamePrograms[] = {"hl.exe", "cstrike.exe", "hlds.exe"};

ProgramRun runProgram(const QStringList& arguments)
{
    QProcess program;
    // Read as text: the program ends its lines as the system does.
    program.start(QStringLiteral(PROGRAM_FILE), arguments, QIODevice::ReadWrite | QIODevice::Text);
    return runToEnd(program);
}

// What the stand-in recorded, taken from its record file, which is removed; empty texts when it
// recorded nothing.
struct GameRun {
    QString commandLine;
    QString folder;
};

GameRun takeRecord(const QString& programPath)
{
    // Removing the record afterwards lets the next run be detected by the record's reappearance.
    const QString recordPath = programPath + ".run";
    GameRun run;
    for (const QString& line : QString::fromUtf8(readBytes(recordPath)).split('\n')) {
        if (line.startsWith("commandline="))
            run.commandLine = line.mid(12);
        else if (line.startsWith("folder="))
            run.folder = line.mid(7);
    }
    QFile::remove(recordPath);
    return run;
}

bool sameFolder(const QString& one, const QString& other)
{
    // Resolving both paths and ignoring case lets "C:\Half Life\" and "c:/half life" match despite
    // the trailing separator and case.
    return QDir(one).canonicalPath().compare(QDir(other).canonicalPath(), Qt::CaseInsensitive) == 0;
}
} // namespace

void WindowsPlayTest::init()
{
    m_loader = std::make_unique<LoaderFixture>(&m_launcher);
    LoaderFixture::writeGameFolder(m_loader->root() + "/Half Life/");
    for (const QString& program : GamePrograms) {
        QVERIFY(QFile::copy(QStringLiteral(RECORDING_GAME_FILE), gameFolder() + program));
        writeBytes(gameFolder() + program + ".status", "7");
    }
    QVERIFY(QDir().mkpath(profileFolder()));
    writeBytes(profileFolder() + "bots.txt", "");
    writeBytes(profileFolder() + "botdata.txt", "");
}

void WindowsPlayTest::cleanup()
{
    m_loader.reset();
}

void WindowsPlayTest::gameGetsTheWorkedExampleLine_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("parameters");

    // AppName has a trailing blank, yet the expected program name has none.
    const QByteArray server = "DServer=1\r\nAppName=hl.exe \r\n";
    const QByteArray noCommands = "AddCommands=\r\n";
    // Parameters start with a blank and contain double blanks; they must reach the game byte for
    // byte.
    QTest::newRow("listen server, Half-Life") << "DServer=0\r\nAppName=hl.exe \r\n" + noCommands << "hl.exe"
                                              << " -console -game dod  +sv_lan 1 +maxplayers 16 +connect +map m1";
    QTest::newRow("listen server, Counter-Strike")
        << "DServer=0\r\nAppName=cstrike.exe \r\n" + noCommands << "cstrike.exe"
        << " -console -game dod  +sv_lan 1 +maxplayers 16 +connect +map m1";
    // With Secure=0 the line carries -insecure, and with Enablelan=0 it carries +sv_lan 0.
    QTest::newRow("dedicated server, Secure Server and Enable Lan clear")
        << server + "Secure=0\r\nEnablelan=0\r\n"
        << "hlds.exe"
        << " -console -game dod -insecure  +sv_lan 0 +localinfo mm_gamedll Zuravare/dlls/ZORVO_bot.dll "
           "+maxplayers 16 +connect +map m1";
    // With Secure=1 there is no -insecure, and with XAddCommands=1 the AddCommands text -noipx
    // appears in the line.
    QTest::newRow("dedicated server, secure, on the LAN, with additional commands")
        << server + "Secure=1\r\nEnablelan=1\r\nXAddCommands=1\r\nAddCommands=-noipx\r\n"
        << "hlds.exe"
        << " -console -game dod  -noipx +sv_lan 1 +localinfo mm_gamedll Zuravare/dlls/ZORVO_bot.dll "
           "+maxplayers 16 +connect +map m1";
}

void WindowsPlayTest::gameGetsTheWorkedExampleLine()
{
    QFETCH(QByteArray, options);
    QFETCH(QString, program);
    QFETCH(QString, parameters);
    const QByteArray profile =
        "[ZuravAre]\r\nterm=1\r\nAppPath=" + gameFolder().toUtf8() + "\r\nmaxplayers=16\r\nFirstMap=m1\r\n" + options;
    writeBytes(settingsFile(), profile);
    const QString programPath = gameFolder() + program;
    // The quoted program path followed straight by the parameters, whose leading blank separates
    // them.
    const QString commandLine = '"' + programPath + '"' + parameters;

    const ProgramRun printed = runProgram({"--settings", settingsFile(), "--print-launch"});
    QCOMPARE(printed.errors, QString());
    // The printed line first switches drive and folder with cd /d, then runs the exact command
    // line.
    QCOMPARE(printed.out, "cd /d \"" + gameFolder() + "\" && " + commandLine + '\n');

    const ProgramRun played = runProgram({"--play", "--settings", settingsFile()});
    QCOMPARE(played.errors, QString());
    QCOMPARE(played.exitStatus, 7);
    const GameRun fromCommandLine = takeRecord(programPath);
    QCOMPARE(fromCommandLine.commandLine, commandLine);
    QVERIFY2(sameFolder(fromCommandLine.folder, gameFolder()), qPrintable(fromCommandLine.folder));

    MainWindow& window = m_loader->startWindow(settingsFile());
    clickButton(window.controls().playButton);
    // Play starts the game asynchronously, so the test waits up to 20 seconds for its record.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(programPath + ".run"), 20000);
    const GameRun fromWindow = takeRecord(programPath);
    QCOMPARE(fromWindow.commandLine, commandLine);
    QVERIFY2(sameFolder(fromWindow.folder, gameFolder()), qPrintable(fromWindow.folder));
    // Only the program named in the profile may have run.
    for (const QString& other : GamePrograms)
        QVERIFY2(!QFile::exists(gameFolder() + other + ".run"), qPrintable(other));
}

QTEST_MAIN(WindowsPlayTest)
#include "windows_play_test.moc"
