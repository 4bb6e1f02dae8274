#include "logic/launch/QtProgramLauncher.h"
#include "support/Clicks.h"
#include "support/FaultInjection.h"
#include "support/FileBytes.h"
#include "support/LoaderFixture.h"
#include "support/ModalDialogs.h"
#include "support/OptionKeyList.h"
#include "support/ProgramRun.h"
#include "support/ScopedEnvironment.h"
#include "support/StandInProgram.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/window/MainControls.h"

#include <QtTest>
#include <QtWidgets>

// The program's command line, tried on the program itself, started as a service manager starts
// it: with no display and no platform named. What it writes and starts is compared with what
// the window writes and starts from the same stored state, in the same test.
class HostCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesWhatTheWindowWrites_data();
    void writesWhatTheWindowWrites();
    void printedLaunchStartsWhatPlayStarts_data();
    void printedLaunchStartsWhatPlayStarts();
    void playRunsTheGameInTheForeground();
    void playOfAGameThatCrashes();
    void launchCommandWithNothingToStart();
    void refusalsAndFailures_data();
    void refusalsAndFailures();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();
    void windowOpensOnTheProfile();
    void missingProfileStartsAsAFirstRun();

private:
    // A profile in a folder whose path has blanks, for a game in another such folder.
    QString profilePath(const QString& name) const { return m_loader->root() + "/my servers/server one/" + name; }
    QString settingsFile() const { return profilePath("zorvobotloader.ini"); }
    QString gameFolder() const { return m_loader->root() + "/Half Life/"; }
    void writeProfile(const SettingsList& options) const;
    MainWindow& startWindowOnProfile();

    std::unique_ptr<LoaderFixture> m_loader;
    QtProgramLauncher m_launcher;
};

namespace {
// The program run to its end with these arguments, with neither a display nor a platform
// plugin named.
ProgramRun runProgram(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM_FILE), arguments);
    return runToEnd(program);
}

// Runs a line as a POSIX shell does; returns its exit status.
int runInShell(const QString& line)
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    if (!shell.waitForFinished(30000))
        return -1;
    return shell.exitCode();
}

QString canonicalFolder(const QString& path)
{
    return QDir(path).canonicalPath();
}

// Every option key with a value of its own: check boxes in the state given, text and choice
// boxes with a text that no other box holds (or all empty).
SettingsList optionSettings(const QString& checkState, bool emptyTexts)
{
    SettingsList settings;
    int number = 2;
    for (const KnownOptionKey& key : OptionKeyList) {
        QString value;
        if (key.kind == OptionKind::CheckBox)
            value = checkState;
        else if (!emptyTexts)
            value = QString::number(number++);
        settings.append({QString::fromLatin1(key.readKey), value});
    }
    return settings;
}

SettingsList with(SettingsList settings, const SettingsList& changes)
{
    for (const auto& [key, value] : changes) {
        const auto found = std::find_if(settings.begin(), settings.end(),
                                        [&key](const auto& setting) { return setting.first == key; });
        if (found != settings.end())
            found->second = value;
        else
            settings.append({key, value});
    }
    return settings;
}

const QByteArray RosterNames = "Sgt. Baker\r\n\"Dog, Company\"\r\n";
const QByteArray RosterData = "addbot 1 0 1 Sgt. Baker\r\n\"addbot 2 3 5 Dog, Company\"\r\n";
} // namespace

void HostCommandLineTest::init()
{
    m_loader = std::make_unique<LoaderFixture>(&m_launcher);
    LoaderFixture::writeGameFolder(gameFolder());
    // With no start map stored, the game starts on the cycle's first map, which is not the first
    // installed one.
    writeBytes(gameFolder() + "dod/mapcycle.txt", "dod_avalanche\r\ndod_anzio\r\n");
    QVERIFY(QDir().mkpath(profilePath(QString())));
    writeBytes(profilePath("bots.txt"), RosterNames);
    writeBytes(profilePath("botdata.txt"), RosterData);
}

void HostCommandLineTest::cleanup()
{
    m_loader.reset();
}

void HostCommandLineTest::writeProfile(const SettingsList& options) const
{
    QByteArray bytes = "[ZuravAre]\r\nterm=1\r\nAppPath=" + gameFolder().toUtf8() + "\r\nAppName=hl.exe \r\n";
    for (const auto& [key, value] : options)
        bytes += key.toLatin1() + "=" + value.toLatin1() + "\r\n";
    writeBytes(settingsFile(), bytes);
}

MainWindow& HostCommandLineTest::startWindowOnProfile()
{
    return m_loader->startWindow(QDir::toNativeSeparators(settingsFile()));
}

void HostCommandLineTest::writesWhatTheWindowWrites_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("button");
    QTest::addColumn<SettingsList>("options");

    // The buttons Apply Config and Restore Defaults.
    const QString apply = "--apply-config";
    QTest::newRow("all clear") << apply << "Command4" << optionSettings("0", false);
    QTest::newRow("all on") << apply << "Command4"
                            << with(optionSettings("1", false),
                                    {{"FallDamages", "Realistic"}, {"password", "se cret"}});
    QTest::newRow("greyed boxes, empty texts") << apply << "Command4" << optionSettings("2", true);
    QTest::newRow("stored texts no box can show, and missing keys")
        << apply << "Command4"
        << SettingsList{{"FootSteps", "7"}, {"rank", "x"}, {"DServer", "1"}, {"maxbot", " 5 "}, {"cyclefreq", "0,3"}};
    QTest::newRow("the defaults") << "--restore-defaults"
                                  << "Command3" << optionSettings("1", false);
}

// The command line and the window's button (answered Yes) write exactly the same bytes from the
// same settings and roster; the command line prints the path of the file it wrote.
void HostCommandLineTest::writesWhatTheWindowWrites()
{
    QFETCH(QString, task);
    QFETCH(QString, button);
    QFETCH(SettingsList, options);
    writeProfile(options);
    const QString botCfg = gameFolder() + "dod/zuravare/bot.cfg";

    const ProgramRun run = runProgram({"--settings", settingsFile(), task});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitStatus, 0);
    QCOMPARE(run.out, botCfg + '\n');
    const QByteArray fromCommandLine = readBytes(botCfg);
    QVERIFY2(fromCommandLine.size() > 100, fromCommandLine.constData());
    if (task == "--apply-config") {
        QVERIFY2(fromCommandLine.endsWith("addbot 1 0 1 Sgt. Baker\r\naddbot 2 3 5 Dog, Company\r\n"),
                 fromCommandLine.constData());
    }

    writeBytes(botCfg, "rank 1\r\n");
    MainWindow& window = startWindowOnProfile();
    m_loader->fakes.messages.answerNext(MessageAnswer::Yes);
    clickButton(&window, button.toLatin1().constData());
    QCOMPARE(readBytes(botCfg), fromCommandLine);
}

void HostCommandLineTest::printedLaunchStartsWhatPlayStarts_data()
{
    QTest::addColumn<SettingsList>("options");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QString>("started");
    // The game's map cycle file, none when null, and the map the game then starts on.
    QTest::addColumn<QByteArray>("mapCycle");
    QTest::addColumn<QString>("startMap");

    const SettingsList listen{{"DServer", "0"}, {"maxplayers", " 12 "}, {"Enablelan", "1"}};
    const SettingsList server{{"DServer", "1"},
                              {"Secure", "0"},
                              {"XAddCommands", "1"},
                              {"maxplayers", "20"},
                              {"Enablelan", "0"},
                              {"FirstMap", "dod_anzio"},
                              {"AddCommands", "+hostname \"Tom's \\\"Server\\\"\" +sv_password $HOME;x"}};
    const QByteArray cycle = "dod_avalanche\r\ndod_anzio\r\n";
    QTest::newRow("the game's native launcher")
        << listen << QStringList{"hl.sh", "hl_linux"} << "hl.sh" << cycle << "dod_avalanche";
    QTest::newRow("the game's own program")
        << listen << QStringList{"hl.exe", "hl.sh"} << "hl.exe" << cycle << "dod_avalanche";
    QTest::newRow("the native server, with quotes and shell words in its commands")
        << server << QStringList{"hlds_run", "hlds_linux"} << "hlds_run" << cycle << "dod_anzio";
    // With no start map stored and no cycle to take one from, the first map of the maps folder.
    QTest::newRow("no map cycle file") << listen << QStringList{"hl.sh"} << "hl.sh" << QByteArray() << "dod_anzio";
    QTest::newRow("an empty start map and an empty map cycle")
        << with(listen, {{"FirstMap", ""}}) << QStringList{"hl.sh"} << "hl.sh" << QByteArray("") << "dod_anzio";
}

// The line printed, run by a shell, starts the same program with the same arguments in the same
// folder as Play in the window, and the window's Show Launch Command shows the same line. The
// window's server has no terminal to open here, so it runs on its own.
void HostCommandLineTest::printedLaunchStartsWhatPlayStarts()
{
    QFETCH(SettingsList, options);
    QFETCH(QStringList, programs);
    QFETCH(QString, started);
    QFETCH(QByteArray, mapCycle);
    QFETCH(QString, startMap);
    const NarrowedPath noTerminal;
    writeProfile(options);
    if (mapCycle.isNull())
        QVERIFY(QFile::remove(gameFolder() + "dod/mapcycle.txt"));
    else
        writeBytes(gameFolder() + "dod/mapcycle.txt", mapCycle);
    writeBytes(gameFolder() + "dod/zuravare/dlls/ZORVO_bot.so", "library");
    QTemporaryDir logs;
    for (const QString& program : programs)
        QVERIFY(writeStandInProgram(gameFolder() + program, logs.filePath(program + ".shell")));

    const ProgramRun run = runProgram({"--settings", settingsFile(), "--print-launch"});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitStatus, 0);
    QVERIFY2(run.out.startsWith("cd '" + gameFolder() + "' && exec '" + gameFolder() + started + "' "),
             qPrintable(run.out));
    QVERIFY(run.out.endsWith('\n') && run.out.count('\n') == 1);
    QCOMPARE(runInShell(run.out.trimmed()), 0);
    const std::optional<RecordedRun> fromShell = readRecordedRun(logs.filePath(started + ".shell"));
    QVERIFY(fromShell);
    QCOMPARE(fromShell->arguments.mid(fromShell->arguments.size() - 2), (QStringList{"+map", startMap}));

    MainWindow& window = startWindowOnProfile();
    QString shown;
    const auto dialogDone = whenModalShown([&shown](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("frmlaunchcommand"));
        shown = dialog->findChild<QPlainTextEdit*>("txtlaunchcommand")->toPlainText();
        QVERIFY(dialog->findChild<QPushButton*>("cmdcopy")->isEnabled());
        clickButton(dialog, "cmdcopy");
        clickButton(dialog, "cmdclose");
    });
    window.controls().launchCommandAction->trigger();
    QTRY_VERIFY(*dialogDone);
    QCOMPARE(shown + '\n', run.out);
    QCOMPARE(QGuiApplication::clipboard()->text() + '\n', run.out);

    for (const QString& program : programs)
        QVERIFY(writeStandInProgram(gameFolder() + program, logs.filePath(program + ".window")));
    clickButton(window.controls().playButton);
    const std::optional<RecordedRun> fromWindow = waitForRecordedRun(logs.filePath(started + ".window"));
    QVERIFY(fromWindow);
    QCOMPARE(fromShell->arguments, fromWindow->arguments);
    QCOMPARE(canonicalFolder(fromShell->workingFolder), canonicalFolder(fromWindow->workingFolder));
    QCOMPARE(canonicalFolder(fromShell->workingFolder), canonicalFolder(gameFolder()));
    for (const QString& other : programs) {
        if (other != started)
            QVERIFY(!QFile::exists(logs.filePath(other + ".shell")) &&
                    !QFile::exists(logs.filePath(other + ".window")));
    }
}

// --play waits for the game and ends with its exit status; the game writes to the program's own
// output. A native server gets no terminal, even with one at hand.
void HostCommandLineTest::playRunsTheGameInTheForeground()
{
    const NarrowedPath path;
    QTemporaryDir logs;
    QVERIFY(writeStandInTerminal(path.bin("x-terminal-emulator"), logs.filePath("terminal")));
    QVERIFY(writeStandInProgram(gameFolder() + "hlds_run", logs.filePath("server"), 7));
    writeProfile({{"DServer", "1"}, {"maxplayers", "20"}});

    const ProgramRun printed = runProgram({"--settings", settingsFile(), "--print-launch"});
    QCOMPARE(printed.exitStatus, 0);
    const ProgramRun played = runProgram({"--play", "--settings", settingsFile()});
    QCOMPARE(played.errors, QString());
    QCOMPARE(played.exitStatus, 7);
    const std::optional<RecordedRun> server = readRecordedRun(logs.filePath("server"));
    QVERIFY(server);
    QVERIFY(!QFile::exists(logs.filePath("terminal")));
    QVERIFY(QFile::remove(logs.filePath("server")));
    QCOMPARE(runInShell(printed.out.trimmed()), 7);
    QCOMPARE(readRecordedRun(logs.filePath("server"))->arguments, server->arguments);
}

// A game that crashes ends --play with status 1 and one line that names it and says so.
void HostCommandLineTest::playOfAGameThatCrashes()
{
    writeProfile({});
    writeBytes(gameFolder() + "hl.sh", "#!/bin/sh\nkill -SEGV $$\n");
    QVERIFY(QFile::setPermissions(gameFolder() + "hl.sh", QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    const ProgramRun run = runProgram({"--play", "--settings", settingsFile()});
    QCOMPARE(run.exitStatus, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.errors, gameFolder() + "hl.sh: crashed: ended by signal 11\n");
}

// With no program to start, the window's Show Launch Command says so, and has nothing to copy.
void HostCommandLineTest::launchCommandWithNothingToStart()
{
    writeProfile({});
    MainWindow& window = startWindowOnProfile();
    QString shown;
    bool copyable = true;
    const auto dialogDone = whenModalShown([&](QWidget* dialog) {
        shown = dialog->findChild<QPlainTextEdit*>("txtlaunchcommand")->toPlainText();
        copyable = dialog->findChild<QPushButton*>("cmdcopy")->isEnabled();
        clickButton(dialog, "cmdclose");
    });
    window.controls().launchCommandAction->trigger();
    QTRY_VERIFY(*dialogDone);
    QCOMPARE(shown, "Could not start " + gameFolder() + "hl.exe");
    QVERIFY(!copyable);
}

void HostCommandLineTest::refusalsAndFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    const QString settings = "my servers/server one/zorvobotloader.ini";
    const QString names = "my servers/server one/bots.txt";
    const QString data = "my servers/server one/botdata.txt";
    const QString botCfg = "Half Life/dod/zuravare/bot.cfg";
    const QString noPath = "no game folder is set";
    for (const QString task : {"--apply-config", "--restore-defaults", "--print-launch", "--play"}) {
        QTest::addRow("%s: no settings file", qPrintable(task))
            << "no settings file" << task << settings << "No such file or directory";
        QTest::addRow("%s: no game folder set", qPrintable(task)) << "no game folder" << task << settings << noPath;
        QTest::addRow("%s: no game folder key", qPrintable(task)) << "no game folder key" << task << settings << noPath;
        QTest::addRow("%s: not a game folder", qPrintable(task)) << "no maps folder" << task << "Half Life"
                                                                 << "not a game folder";
    }
    QTest::newRow("empty roster") << "empty roster"
                                  << "--apply-config" << names << "You have not selected any bots.";
    QTest::newRow("no roster names") << "no roster names"
                                     << "--apply-config" << names << "No such file or directory";
    QTest::newRow("no roster data") << "no roster data"
                                    << "--apply-config" << data << "No such file or directory";
    QTest::newRow("bot.cfg read-only") << "read-only bot.cfg"
                                       << "--apply-config" << botCfg << "Permission denied";
    QTest::newRow("bot.cfg read-only, defaults") << "read-only bot.cfg"
                                                 << "--restore-defaults" << botCfg << "Permission denied";
    QTest::newRow("no add-on folder") << "no add-on folder"
                                      << "--apply-config" << botCfg << "No such file or directory";
    QTest::newRow("--print-launch: nothing to start") << "nothing to start"
                                                      << "--print-launch"
                                                      << "Half Life/hl.exe"
                                                      << "Could not start";
    // --play says why in the player's terms.
    QTest::newRow("--play: nothing to start") << "nothing to start"
                                              << "--play"
                                              << "Half Life/hl.exe"
                                              << "no such file, nor hl.sh or hl_linux beside it";
    QTest::newRow("--play: a native program that may not be run") << "native program not executable"
                                                                  << "--play"
                                                                  << "Half Life/hl.sh"
                                                                  << "chmod +x";
    QTest::newRow("--play: a Windows program with no wine") << "Windows program"
                                                            << "--play"
                                                            << "Half Life/hl.exe"
                                                            << "wine is not installed";
}

// A refused or failed task prints one line on the error output, naming the file and the reason,
// prints nothing else, ends with status 1 and leaves bot.cfg as it was.
void HostCommandLineTest::refusalsAndFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, task);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const NarrowedPath noWine;
    const QString botCfg = gameFolder() + "dod/zuravare/bot.cfg";
    writeProfile({});
    if (fault == "no settings file") {
        QFile::remove(settingsFile());
    } else if (fault == "no game folder") {
        writeBytes(settingsFile(), "[ZuravAre]\r\nAppPath=\r\n");
    } else if (fault == "no game folder key") {
        writeBytes(settingsFile(), "[ZuravAre]\r\nterm=1\r\nAppName=hl.exe \r\n");
    } else if (fault == "no maps folder") {
        QVERIFY(QDir(gameFolder() + "dod/maps").removeRecursively());
    } else if (fault == "empty roster") {
        writeBytes(profilePath("bots.txt"), "");
    } else if (fault == "no roster names") {
        QFile::remove(profilePath("bots.txt"));
    } else if (fault == "no roster data") {
        QFile::remove(profilePath("botdata.txt"));
    } else if (fault == "read-only bot.cfg") {
        QVERIFY(QFile::setPermissions(botCfg, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else if (fault == "no add-on folder") {
        QVERIFY(QDir(gameFolder() + "dod/zuravare").removeRecursively());
    } else if (fault == "native program not executable") {
        writeBytes(gameFolder() + "hl.sh", "#!/bin/sh\n");
    } else if (fault == "Windows program") {
        writeBytes(gameFolder() + "hl.exe", "MZ");
    }
    const QByteArray botCfgBefore = readBytes(botCfg);

    const ProgramRun run = runProgram({"--settings", settingsFile(), task});
    QCOMPARE(run.exitStatus, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.errors.count('\n'), 1);
    const QString named = QDir::cleanPath(m_loader->root() + '/' + file);
    QVERIFY2(run.errors.startsWith(named + ": ") || run.errors.startsWith(named + "/: "), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(reason), qPrintable(run.errors));
    QCOMPARE(readBytes(botCfg), botCfgBefore);
    QFile::setPermissions(botCfg, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void HostCommandLineTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown option") << QStringList{"--apply-config", "--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("two tasks") << QStringList{"--apply-config", "--play"} << "Name one task";
    QTest::newRow("an argument of no option") << QStringList{"--play", "server"} << "Unexpected argument 'server'.";
    QTest::newRow("settings without its file") << QStringList{"--play", "--settings"} << "Missing value after";
    QTest::newRow("settings naming a folder") << QStringList{"--play", "--settings", "<root>"} << "is a folder";
    // An empty name is no name: the profile beside the program is not taken in its stead.
    QTest::newRow("settings naming no file") << QStringList{"--apply-config", "--settings", ""} << "names no file";
    // Without a task the window would open; a mistake is told before any window or display.
    QTest::newRow("unknown option alone") << QStringList{"--frobnicate"} << "Unknown option 'frobnicate'.";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "Unknown option 'x'.";
    QTest::newRow("settings alone without its file") << QStringList{"--settings"} << "Missing value after";
    QTest::newRow("stray argument alone") << QStringList{"server"} << "Unexpected argument 'server'.";
    QTest::newRow("settings alone naming a folder") << QStringList{"--settings", "<root>"} << "is a folder";
    QTest::newRow("settings alone naming no file") << QStringList{"--settings="} << "names no file";
    QTest::newRow("beside the toolkit's own options")
        << QStringList{"-platform", "offscreen", "-style=Fusion", "--frobnicate"} << "Unknown option 'frobnicate'.";
}

// Wrong arguments end with status 2 and one message with a pointer to --help, with no display,
// without a window and without touching any file, whether or not they name a task.
void HostCommandLineTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    arguments.replaceInStrings("<root>", m_loader->root());
    writeProfile({});
    const FileTree before = filesUnder(m_loader->root());
    const QDir programFolder = QFileInfo(QStringLiteral(PROGRAM_FILE)).dir();
    const QStringList programFolderBefore = programFolder.entryList(QDir::Files);

    const ProgramRun run = runProgram(arguments);
    QCOMPARE(run.exitStatus, 2);
    QCOMPARE(run.out, QString());
    const QStringList lines = run.errors.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].contains(error), qPrintable(run.errors));
    QVERIFY2(lines[1].contains("--help"), qPrintable(run.errors));
    QCOMPARE(filesUnder(m_loader->root()), before);
    QCOMPARE(programFolder.entryList(QDir::Files), programFolderBefore);
}

// --help and --version need no display either, beside the toolkit's options too.
void HostCommandLineTest::helpAndVersion()
{
    const ProgramRun help = runProgram({"--help"});
    QCOMPARE(help.exitStatus, 0);
    QCOMPARE(help.errors, QString());
    for (const char* option : {"--settings <file>", "--apply-config", "--restore-defaults", "--print-launch", "--play"})
        QVERIFY2(help.out.contains(QLatin1String(option)), option);
    for (const QStringList& arguments : {QStringList{"--version"}, QStringList{"-style", "Fusion", "-v"}}) {
        const ProgramRun version = runProgram(arguments);
        QCOMPARE(version.exitStatus, 0);
        QCOMPARE(version.errors, QString());
        QVERIFY2(QRegularExpression("^\\S+ \\d+\\.\\d+\\n$").match(version.out).hasMatch(), qPrintable(version.out));
    }
}

// The window takes its options from the profile's settings file and its roster from the folder
// beside it, and its close step saves them there, not beside the program.
void HostCommandLineTest::windowOpensOnTheProfile()
{
    writeProfile({{"maxplayers", "24"}});
    MainWindow& window = startWindowOnProfile();
    QCOMPARE(window.controls().maxPlayersEdit->text(), QStringLiteral("24"));
    QCOMPARE(window.controls().rosterList->count(), 2);
    QCOMPARE(window.values().gameFolder, gameFolder());

    window.controls().maxPlayersEdit->setText(QStringLiteral("26"));
    QFile::remove(profilePath("bots.txt"));
    window.close();

    QVERIFY(readBytes(settingsFile()).contains("maxplayers=26\r\n"));
    QCOMPARE(readBytes(profilePath("bots.txt")), RosterNames);
    QVERIFY(!QFile::exists(m_loader->settingsPath()));
    QVERIFY(!QFile::exists(m_loader->programPath("bots.txt")));
}

// A profile whose settings file is not there yet starts as a first run does: from the first
// run's values, which its close step then stores in that file.
void HostCommandLineTest::missingProfileStartsAsAFirstRun()
{
    std::shared_ptr<bool> pathDialogDone;
    const auto noticeDone = whenModalShown([&pathDialogDone](QWidget* notice) {
        pathDialogDone = whenModalShown([](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("frmsetpath"));
            qobject_cast<QDialog*>(dialog)->reject();
        });
        clickButton(notice->findChild<QCheckBox*>("chkterm"));
        clickButton(notice, "Command1");
    });
    MainWindow& window = m_loader->buildWindow(QDir::toNativeSeparators(settingsFile()));
    window.startUp();
    QVERIFY(*noticeDone);
    QTRY_VERIFY(pathDialogDone && *pathDialogDone);
    QCOMPARE(window.controls().maxPlayersEdit->text(), QStringLiteral("16"));
    QCOMPARE(window.controls().rosterList->count(), 2);
    window.close();
    QVERIFY(readBytes(settingsFile()).contains("maxplayers=16\r\n"));
    QVERIFY(!QFile::exists(m_loader->settingsPath()));
}

QTEST_MAIN(HostCommandLineTest)
#include "host_command_line_test.moc"
