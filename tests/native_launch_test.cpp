/*
 * Tests how a Windows-style program path stored in settings becomes something that runs off
 * Windows. programStartOffWindows picks a native counterpart or refuses with a reason,
 * nativeBotLibrary swaps the bot library named in the parameters for one found on disk,
 * consoleCommand wraps a server in a shell console, and QtProgramLauncher puts these together and
 * starts the result. Each case builds real files in a temporary game folder with addFile, whose
 * executable flag decides whether a file may be run. NarrowedPath keeps the PATH to a folder the
 * test fills through bin() and folder(), so terminals and wine exist only when a row writes them.
 * The launcher cases then read back what the started program recorded about its arguments and
 * working folder.
 */
#include "logic/launch/ProgramStart.h"
#include "logic/launch/QtProgramLauncher.h"
#include "logic/launch/Terminals.h"
#include "support/FileBytes.h"
#include "support/ScopedEnvironment.h"
#include "support/StandInProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <variant>

namespace {
// Parameters as the window composes them: a leading blank, a quoted name holding a blank, and a
// run of blanks. Arguments is how they must come out: split on blanks, quotes dropped, empty words
// gone.
const QString Parameters = QStringLiteral(" -console -game dod \"My Server\"   +map dod_anzio");
const QStringList Arguments{"-console", "-game", "dod", "My Server", "+map", "dod_anzio"};

// Server parameters that name the Windows bot library. serverArguments gives the expected split
// with whichever library the launch should end up passing.
const QString ServerParameters =
    QStringLiteral(" -console -game dod -insecure +localinfo mm_gamedll Zuravare/dlls/ZORVO_bot.dll +maxplayers 16");

QStringList serverArguments(const QString& botLibrary)
{
    return {"-console", "-game", "dod", "-insecure", "+localinfo", "mm_gamedll", botLibrary, "+maxplayers", "16"};
}

// A file under a folder, made with its folders; executable when asked.
void addFile(const QString& folder, const QString& name, bool executable)
{
    // Names may hold folders, as in DOD/ZuraVare/dlls/..., so the parent folders are made first.
    const QString path = folder + QLatin1Char('/') + name;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // Every file begins with a shell line, so any file made executable can really be run.
    writeBytes(path, "#!/bin/sh\n");
    if (executable)
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser));
}

QString canonical(const QString& path)
{
    // canonicalFilePath resolves symbolic links and extra separators, so paths built in different
    // ways compare equal. It is empty for a path that does not exist.
    return QFileInfo(path).canonicalFilePath();
}

// A game folder of one temporary folder, named the way the window composes it: with a
// trailing separator.
struct GameFolder {
    // QTemporaryDir removes the folder and everything in it when the GameFolder is destroyed.
    QTemporaryDir dir;

    // With no name, this gives the folder with a trailing '/', as used for working folders;
    // otherwise it appends the name.
    QString path(const QString& name = QString()) const { return dir.path() + QLatin1Char('/') + name; }
};

} // namespace

class NativeLaunchTest : public QObject {
    Q_OBJECT

private slots:
    void programToStart_data();
    void programToStart();
    void serverGetsTheBotLibraryOnDisk();
    void botLibraryOnDisk_data();
    void botLibraryOnDisk();
    void launcherStartsTheNativeGame();
    void serverConsoleOpensInTheFirstTerminal_data();
    void serverConsoleOpensInTheFirstTerminal();
    void serverWithoutTerminalAppendsToItsLog();
    void consoleSaysWhenTheServerStops_data();
    void consoleSaysWhenTheServerStops();
    void windowsProgramRunsThroughWine_data();
    void windowsProgramRunsThroughWine();
};

void NativeLaunchTest::programToStart_data()
{
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("otherFiles");
    QTest::addColumn<QString>("composedProgram");
    QTest::addColumn<QString>("started");
    QTest::addColumn<bool>("console");
    // With nothing to start: the file named, and the start of the reason.
    QTest::addColumn<QString>("refusedFile");
    QTest::addColumn<QString>("reason");

    const QStringList none;
    // Reasons are checked by prefix, so this is only the start of the refusal text.
    const QString mayNotRun = "may not be run: make it executable with chmod +x";
    // For hl.exe, hl.sh is tried before hl_linux, whatever order the files were made in.
    QTest::newRow("hl.exe: hl.sh first") << QStringList{"hl_linux", "hl.sh"} << none << "hl.exe"
                                         << "hl.sh" << false << ""
                                         << "";
    QTest::newRow("hl.exe: then hl_linux") << QStringList{"hl_linux"} << none << "hl.exe"
                                           << "hl_linux" << false << ""
                                           << "";
    QTest::newRow("cstrike.exe: hl.sh") << QStringList{"hl.sh", "hl_linux"} << none << "cstrike.exe"
                                        << "hl.sh" << false << ""
                                        << "";
    // Server counterparts ask for a console and the game's do not, so wantsConsole follows the
    // program that was chosen.
    QTest::newRow("hlds.exe: hlds_run first, in a terminal")
        << QStringList{"hlds_linux", "hlds_run"} << none << "hlds.exe"
        << "hlds_run" << true << ""
        << "";
    QTest::newRow("hlds.exe: then hlds_linux") << QStringList{"hlds_linux"} << none << "hlds.exe"
                                               << "hlds_linux" << true << ""
                                               << "";
    // Matching ignores letter case, and the name returned is the one on disk.
    QTest::newRow("native names in the disk's letter case") << QStringList{"HL_Linux"} << none << "Hl.Exe"
                                                            << "HL_Linux" << false << ""
                                                            << "";
    QTest::newRow("stored in capitals, on disk in small letters") << QStringList{"hl.exe", "hl.sh"} << none << "HL.EXE"
                                                                  << "hl.exe" << false << ""
                                                                  << "";
    // A stored program that is itself executable is started as it is, ahead of any counterpart,
    // and then needs no terminal.
    QTest::newRow("an executable hlds.exe needs no terminal")
        << QStringList{"hlds.exe", "hlds_run"} << none << "hlds.exe"
        << "hlds.exe" << false << ""
        << "";
    // A folder with the stored name is not a program, so the search goes on to hl.sh.
    QTest::newRow("a folder named hl.exe is no program")
        << QStringList{"hl.sh"} << QStringList{"hl.exe/readme.txt"} << "hl.exe"
        << "hl.sh" << false << ""
        << "";
    // A counterpart that may not be run is skipped, so hl_linux wins over a non-executable hl.sh.
    QTest::newRow("a native program that may be run before one that may not")
        << QStringList{"hl_linux"} << QStringList{"hl.sh"} << "hl.exe"
        << "hl_linux" << false << ""
        << "";
    // Counterparts belong to one program: hl.exe never falls back to the server's programs.
    QTest::newRow("the server's programs do not stand in for the game")
        << QStringList{"hlds_run", "hlds_linux"} << none << "hl.exe"
        << "" << false << "hl.exe"
        << "no such file, nor hl.sh or hl_linux beside it";
    // When counterparts exist but none may be run, the refusal names the first of them, not the
    // stored program.
    QTest::newRow("native programs that may not be run") << none << QStringList{"hl.sh", "hl_linux"} << "hl.exe"
                                                         << "" << false << "hl.sh" << mayNotRun;
    QTest::newRow("a program that may not be run") << none << QStringList{"game"} << "game"
                                                   << "" << false << "game" << mayNotRun;
    // A file with the stored name that is not executable counts as a Windows program. Without wine
    // it is refused under its on-disk name, even though hl.sh could run.
    QTest::newRow("a Windows program with no wine") << QStringList{"hl.sh"} << QStringList{"HL.exe"} << "hl.exe"
                                                    << "" << false << "HL.exe"
                                                    << "a Windows program, and wine is not installed to run it";
    QTest::newRow("a Windows program in capitals with no wine")
        << QStringList{"hl.sh"} << QStringList{"HL.EXE"} << "hl.exe"
        << "" << false << "HL.EXE"
        << "a Windows program, and wine is not installed to run it";
    // game.exe has no counterparts, so the refusal reason stops at the missing file.
    QTest::newRow("no counterpart for another program") << QStringList{"hl.sh"} << none << "game.exe"
                                                        << "" << false << "game.exe"
                                                        << "no such file";
    // A settings file edited by hand may name no program at all: the game folder is no program.
    QTest::newRow("no program named") << QStringList{"hl.sh"} << none << ""
                                      << "" << false << ""
                                      << "no such file";
    // With no files at all, the refusal still names the stored program and lists the counterparts
    // it looked for.
    QTest::newRow("nothing there") << none << none << "hl.exe"
                                   << "" << false << "hl.exe"
                                   << "no such file, nor hl.sh or hl_linux beside it";
}

void NativeLaunchTest::programToStart()
{
    QFETCH(QStringList, executables);
    QFETCH(QStringList, otherFiles);
    QFETCH(QString, composedProgram);
    QFETCH(QString, started);
    QFETCH(bool, console);
    QFETCH(QString, refusedFile);
    QFETCH(QString, reason);

    // Held for the whole case, so the rows about wine do not depend on what this machine has
    // installed.
    NarrowedPath noWine;
    GameFolder game;
    for (const QString& name : executables)
        addFile(game.dir.path(), name, true);
    for (const QString& name : otherFiles)
        addFile(game.dir.path(), name, false);

    // The working folder is the one asked for, wherever the program lies.
    const QTemporaryDir workingFolder;
    // When composedProgram is empty, game.path gives only the folder with its trailing separator;
    // that is the "no program named" row.
    const auto plan = programStartOffWindows(game.path(composedProgram), Parameters, workingFolder.path() + '/');

    // The plan holds either a ProgramStart or a StartRefusal, and an empty started column says
    // which one the row expects.
    const ProgramStart* start = std::get_if<ProgramStart>(&plan);
    QCOMPARE(start != nullptr, !started.isEmpty());
    if (!start) {
        const StartRefusal& refusal = std::get<StartRefusal>(plan);
        // The refused file is compared as composed: the folder followed by the stored name, or the
        // on-disk name for a Windows program.
        QCOMPARE(refusal.file, game.path(refusedFile));
        // QVERIFY2 prints the whole reason when its start does not match.
        QVERIFY2(refusal.reason.startsWith(reason), qPrintable(refusal.reason));
        return;
    }
    QCOMPARE(QFileInfo(start->program).fileName(), started);
    // The file-name check above catches letter case; this canonical check proves it is the very
    // file inside the game folder.
    QCOMPARE(canonical(start->program), canonical(game.path(started)));
    QCOMPARE(start->arguments, Arguments);
    // The working folder is the one asked for, not the program's own folder.
    QCOMPARE(canonical(start->workingFolder), canonical(workingFolder.path()));
    QCOMPARE(start->wantsConsole, console);
}

// A native server loads the native build of the bot library; the game, and a server that is a
// Windows program, are handed the parameters as composed.
void NativeLaunchTest::serverGetsTheBotLibraryOnDisk()
{
    GameFolder game;
    for (const char* name : {"hlds_run", "hl.sh"})
        addFile(game.dir.path(), QString::fromLatin1(name), true);
    // The library lies in folders whose letter case differs from the parameters, including the mod
    // folder itself, DOD against dod.
    addFile(game.dir.path(), QStringLiteral("DOD/ZuraVare/dlls/zorvo_bot_i386.so"), false);

    const auto serverPlan = programStartOffWindows(game.path("hlds.exe"), ServerParameters, game.path());
    const ProgramStart* server = std::get_if<ProgramStart>(&serverPlan);
    QVERIFY(server);
    // The native server gets the library's path below the mod folder in the disk's case,
    // ZuraVare/dlls/zorvo_bot_i386.so, in place of the named .dll.
    QCOMPARE(server->arguments, serverArguments("ZuraVare/dlls/zorvo_bot_i386.so"));

    // hl.exe starts hl.sh, which is the game rather than a native server, so the library stays as
    // composed.
    const auto listenPlan = programStartOffWindows(game.path("hl.exe"), ServerParameters, game.path());
    const ProgramStart* listen = std::get_if<ProgramStart>(&listenPlan);
    QVERIFY(listen);
    QCOMPARE(listen->arguments, serverArguments("Zuravare/dlls/ZORVO_bot.dll"));

    // Once hlds.exe itself is executable it is started as it is, and as a Windows program it keeps
    // the .dll.
    addFile(game.dir.path(), QStringLiteral("hlds.exe"), true);
    const auto windowsServerPlan = programStartOffWindows(game.path("hlds.exe"), ServerParameters, game.path());
    const ProgramStart* windowsServer = std::get_if<ProgramStart>(&windowsServerPlan);
    QVERIFY(windowsServer);
    QCOMPARE(windowsServer->arguments, serverArguments("Zuravare/dlls/ZORVO_bot.dll"));
}

void NativeLaunchTest::botLibraryOnDisk_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("expected");

    const QString named = QStringLiteral("Zuravare/dlls/ZORVO_bot.dll");
    // nativeBotLibrary prefers a .so beside the named file, then _i386.so, matches letter case
    // loosely, and returns the path as it is on disk.
    QTest::newRow("the disk's letter case")
        << QStringList{"zuravare/DLLS/zorvo_bot.dll"} << named << "zuravare/DLLS/zorvo_bot.dll";
    QTest::newRow("a native build beside it")
        << QStringList{"Zuravare/dlls/ZORVO_bot.dll", "Zuravare/dlls/ZORVO_bot.so"} << named
        << "Zuravare/dlls/ZORVO_bot.so";
    // A plain .so wins over _i386.so, even when the two differ in letter case.
    QTest::newRow(".so before _i386.so") << QStringList{"Zuravare/dlls/ZORVO_bot_i386.so", "Zuravare/dlls/zorvo_bot.so"}
                                         << named << "Zuravare/dlls/zorvo_bot.so";
    QTest::newRow("_i386.so alone") << QStringList{"Zuravare/dlls/ZORVO_bot.dll", "Zuravare/dlls/ZORVO_BOT_i386.so"}
                                    << named << "Zuravare/dlls/ZORVO_BOT_i386.so";
    QTest::newRow("a native build without the Windows one")
        << QStringList{"zuravare/dlls/zorvo_bot.so"} << named << "zuravare/dlls/zorvo_bot.so";
    // Another library in the folder does not count: with no match, the name comes back unchanged.
    QTest::newRow("another library in the folder") << QStringList{"Zuravare/dlls/other.so"} << named << named;
    // A folder bearing the library's name is not a library, so the name stays as given.
    QTest::newRow("the library as a folder's name")
        << QStringList{"Zuravare/dlls/ZORVO_bot/other.so"} << "Zuravare/dlls/ZORVO_bot"
        << "Zuravare/dlls/ZORVO_bot";
    QTest::newRow("nothing on disk") << QStringList() << named << named;
    // A name with no folder part is looked up right inside the mod folder.
    QTest::newRow("a library beside the mod folder") << QStringList{"ZORVO_bot.so"} << "ZORVO_bot.dll"
                                                     << "ZORVO_bot.so";
    // An empty name, or one that names only a folder, comes back unchanged.
    QTest::newRow("no name") << QStringList{"dlls/x.so"} << ""
                             << "";
    QTest::newRow("a folder's name only") << QStringList{"dlls/x.so"} << "dlls/"
                                          << "dlls/";
}

void NativeLaunchTest::botLibraryOnDisk()
{
    QFETCH(QStringList, files);
    QFETCH(QString, library);
    QFETCH(QString, expected);

    QTemporaryDir modFolder;
    for (const QString& name : files)
        addFile(modFolder.path(), name, false);

    // The mod folder is passed without a trailing separator, unlike the game-folder paths above.
    QCOMPARE(nativeBotLibrary(modFolder.path(), library), expected);
}

void NativeLaunchTest::launcherStartsTheNativeGame()
{
    NarrowedPath path;
    GameFolder game;
    const QString log = game.path("run.log");
    // hl.sh records its arguments and working folder in run.log. hl_linux is executable too, so
    // the record proves hl.sh was chosen first.
    QVERIFY(writeStandInProgram(game.path("hl.sh"), log));
    addFile(game.dir.path(), QStringLiteral("hl_linux"), true);

    QtProgramLauncher launcher;
    // start only reports whether a program started. The program runs on its own, so its record is
    // waited for afterwards.
    QVERIFY(launcher.start(game.path("hl.exe"), Parameters, game.path()));

    const std::optional<RecordedRun> run = waitForRecordedRun(log);
    QVERIFY(run);
    QCOMPARE(run->arguments, Arguments);
    QCOMPARE(canonical(run->workingFolder), canonical(game.dir.path()));
}

void NativeLaunchTest::serverConsoleOpensInTheFirstTerminal_data()
{
    QTest::addColumn<QStringList>("terminalsOnPath");
    QTest::addColumn<QString>("terminalVariable");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("argumentsBefore");

    const QStringList runs{"-e"};
    // x-terminal-emulator comes first, then the program TERMINAL names, then the others with xterm
    // last. gnome-terminal is given -- before the command, and every other terminal is given -e.
    QTest::newRow("the desktop's terminal first")
        << QStringList{"xterm", "konsole", "gnome-terminal", "my-term", "x-terminal-emulator"} << "my-term"
        << "x-terminal-emulator" << runs;
    QTest::newRow("then the one TERMINAL names")
        << QStringList{"xterm", "konsole", "gnome-terminal", "my-term"} << "my-term"
        << "my-term" << runs;
    // <bin> is replaced by the test's PATH folder, so TERMINAL may be a full path as well as a
    // bare name.
    QTest::newRow("TERMINAL as a path") << QStringList{"xterm", "my-term"} << "<bin>/my-term"
                                        << "my-term" << runs;
    QTest::newRow("TERMINAL with blanks around it") << QStringList{"xterm", "my-term"} << " my-term "
                                                    << "my-term" << runs;
    // When TERMINAL names a program not on the PATH, it is passed over and the next terminal is
    // used.
    QTest::newRow("TERMINAL names no program") << QStringList{"xterm", "gnome-terminal"} << "missing-term"
                                               << "gnome-terminal" << QStringList{"--"};
    QTest::newRow("then konsole") << QStringList{"xterm", "konsole"} << ""
                                  << "konsole" << runs;
    QTest::newRow("then xterm") << QStringList{"xterm"} << ""
                                << "xterm" << runs;
}

// The terminal is started with the server's console after its own arguments; it runs the server
// in the game folder, with the native bot library.
void NativeLaunchTest::serverConsoleOpensInTheFirstTerminal()
{
    QFETCH(QStringList, terminalsOnPath);
    QFETCH(QString, terminalVariable);
    QFETCH(QString, opened);
    QFETCH(QStringList, argumentsBefore);

    NarrowedPath path;
    GameFolder game;
    QTemporaryDir logs;
    for (const QString& terminal : terminalsOnPath)
        QVERIFY(writeStandInTerminal(path.bin(terminal), logs.filePath(terminal)));
    if (!terminalVariable.isEmpty())
        qputenv("TERMINAL", QFile::encodeName(terminalVariable.replace("<bin>", path.folder())));
    QVERIFY(writeStandInProgram(game.path("hlds_run"), logs.filePath("server")));
    // A native build of the bot library, so the server's arguments should name the .so.
    addFile(game.dir.path(), QStringLiteral("dod/Zuravare/dlls/ZORVO_bot.so"), false);

    QtProgramLauncher launcher;
    QVERIFY(launcher.start(game.path("hlds.exe"), ServerParameters, game.path()));

    const std::optional<RecordedRun> server = waitForRecordedRun(logs.filePath("server"));
    QVERIFY(server);
    QCOMPARE(server->arguments, serverArguments("Zuravare/dlls/ZORVO_bot.so"));
    QCOMPARE(canonical(server->workingFolder), canonical(game.dir.path()));
    // The server is started through the terminal and its run was already awaited above, so the
    // terminal's record is read without waiting.
    const std::optional<RecordedRun> terminal = readRecordedRun(logs.filePath(opened));
    QVERIFY(terminal);
    // The terminal runs the console's script, with the server and its arguments as words after it.
    const qsizetype before = argumentsBefore.size();
    QCOMPARE(terminal->arguments.mid(0, before), argumentsBefore);
    // After the terminal's own words come /bin/sh -c and the script, then one word sh takes as $0
    // at before+3, then the server at before+4, then its arguments.
    QCOMPARE(terminal->arguments.mid(before, 2), (QStringList{"/bin/sh", "-c"}));
    QCOMPARE(canonical(terminal->arguments.value(before + 4)), canonical(game.path("hlds_run")));
    QCOMPARE(terminal->arguments.mid(before + 5), server->arguments);
    // No other terminal may have been started.
    for (const QString& other : terminalsOnPath) {
        if (other != opened)
            QVERIFY2(!QFile::exists(logs.filePath(other)), qPrintable(other));
    }
}

// With no terminal to be found the server runs on its own; what it writes is added to the log
// in the game folder, after what earlier runs left there.
void NativeLaunchTest::serverWithoutTerminalAppendsToItsLog()
{
    NarrowedPath path;
    GameFolder game;
    // ServerConsoleLog names the log inside the game folder; it already holds an earlier run's
    // line.
    const QString log = game.path(QString::fromLatin1(ServerConsoleLog));
    writeBytes(log, "earlier run\n");
    // The server writes one line to standard output and one to standard error, and both must reach
    // the log.
    writeBytes(game.path("hlds_run"), "#!/bin/sh\necho \"console $*\"\necho \"complaint\" >&2\n");
    QVERIFY(QFile::setPermissions(game.path("hlds_run"),
                                  QFile::permissions(game.path("hlds_run")) | QFileDevice::ExeOwner));

    QtProgramLauncher launcher;
    QVERIFY(launcher.start(game.path("hlds.exe"), QStringLiteral("-game dod"), game.path()));

    // First wait for the error line, then for the exact size: 12 + 18 + 10 = 40 bytes, so the
    // earlier line stays and neither new line is written twice.
    QTRY_VERIFY_WITH_TIMEOUT(readBytes(log).contains("complaint\n"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(readBytes(log).size(), qsizetype(strlen("earlier run\nconsole -game dod\ncomplaint\n")),
                              10000);
    // The order of the two new lines is not checked, only that the earlier run's line stays first.
    QVERIFY(readBytes(log).startsWith("earlier run\n"));
    QVERIFY(readBytes(log).contains("console -game dod\n"));
}

void NativeLaunchTest::consoleSaysWhenTheServerStops_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");

    // The console exits normally with the server's status. When a signal ends the server, the
    // status is 128 plus the signal number, here 143 for SIGTERM.
    QTest::newRow("ends well") << "exit 0" << 0 << "";
    QTest::newRow("ends with a status") << "exit 3" << 3 << "stopped with exit status 3.";
    QTest::newRow("ended by a signal") << "kill -TERM $$" << 128 + 15 << "was ended by signal 15.";
}

// The console runs the server with its arguments as they are, whatever the shell would make of
// them as text. When the server ends badly, one line says so, naming it, and the console waits
// for Enter before it ends; when it ends well, the console ends with it.
void NativeLaunchTest::consoleSaysWhenTheServerStops()
{
    QFETCH(QString, ending);
    QFETCH(int, status);
    QFETCH(QString, said);

    GameFolder game;
    const QString server = game.path("hlds_run");
    // The server writes every argument it got, each followed by |, to a file beside itself, then
    // ends as the row says.
    writeBytes(server, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/arguments\"\n" + ending.toUtf8() + "\n");
    QVERIFY(QFile::setPermissions(server, QFile::permissions(server) | QFileDevice::ExeOwner));
    // Arguments that a shell would expand, split or unquote as text. They must arrive unchanged,
    // and no file named pwned may appear.
    const QStringList arguments{"+hostname", "My \"Server\"", "$(touch pwned)", "a;b", "`touch pwned`", "'", "$what"};
    // consoleCommand returns the program to start, followed by its arguments.
    const QStringList console = consoleCommand(server, arguments);

    QProcess process;
    process.setWorkingDirectory(game.path());
    process.start(console.first(), console.mid(1));
    QVERIFY(process.waitForStarted());
    if (!said.isEmpty()) {
        // After a bad ending the console must still be running after 500 ms, waiting for input;
        // the newline written to it then lets it end.
        QVERIFY2(!process.waitForFinished(500), "the console waits for Enter");
        process.write("\n");
    }
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (said.isEmpty()) {
        QCOMPARE(output, QString());
    } else {
        // Exactly one line: the server's path, what happened, and the prompt.
        QCOMPARE(output.trimmed(), server + ' ' + said + " Press Enter to close this window.");
        QCOMPARE(output.count('\n'), 1);
    }
    // The arguments joined with | plus a final |, the same bytes printf wrote.
    QCOMPARE(readBytes(game.path("arguments")), (arguments.join('|') + '|').toUtf8());
    QVERIFY(!QFile::exists(game.path("pwned")));
}

void NativeLaunchTest::windowsProgramRunsThroughWine_data()
{
    QTest::addColumn<bool>("wineOnPath");

    QTest::newRow("wine on the PATH") << true;
    QTest::newRow("no wine: nothing starts") << false;
}

// A Windows program that may not be run is handed to wine, even with a native program beside it.
void NativeLaunchTest::windowsProgramRunsThroughWine()
{
    QFETCH(bool, wineOnPath);

    NarrowedPath path;
    GameFolder game;
    const QString log = game.path("wine.log");
    if (wineOnPath)
        QVERIFY(writeStandInProgram(path.bin("wine"), log));
    // HL.exe may not be run while hl.sh may, yet the Windows program still goes to wine rather
    // than to hl.sh.
    addFile(game.dir.path(), QStringLiteral("HL.exe"), false);
    addFile(game.dir.path(), QStringLiteral("hl.sh"), true);

    QtProgramLauncher launcher;
    // Without wine, start returns false and nothing is started.
    QCOMPARE(launcher.start(game.path("hl.exe"), Parameters, game.path()), wineOnPath);
    if (!wineOnPath)
        return;

    const std::optional<RecordedRun> run = waitForRecordedRun(log);
    QVERIFY(run);
    // wine is given the Windows program's path on disk first, then the split arguments.
    QCOMPARE(canonical(run->arguments.value(0)), canonical(game.path("HL.exe")));
    QCOMPARE(run->arguments.mid(1), Arguments);
    QCOMPARE(canonical(run->workingFolder), canonical(game.dir.path()));
}

QTEST_GUILESS_MAIN(NativeLaunchTest)
#include "native_launch_test.moc"
