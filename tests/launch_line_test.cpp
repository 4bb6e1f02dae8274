/*
 * Tests how launch lines are quoted. shellWord is checked against a table, and on POSIX systems
 * each written word is also read back by /bin/sh to confirm it comes out unchanged.
 * shellLaunchLine joins a cd into the working folder with an exec of the quoted program and its
 * words. windowsCommandLine puts the program in double quotes and appends the parameters as given,
 * and windowsLaunchLine adds a cd /d before it.
 */
#include "logic/launch/LaunchLine.h"

#include <QProcess>
#include <QtTest>

// The launch line a host copies into a shell: each word reaches the program as it was.
class LaunchLineTest : public QObject {
    Q_OBJECT

private slots:
    void shellWords_data();
    void shellWords();
    void shellLine();
    void windowsCommandLines_data();
    void windowsCommandLines();
    void windowsLine();
};

void LaunchLineTest::shellWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("written");

    // Words made only of plain characters pass unquoted. Any other word is wrapped in single
    // quotes, and an inner single quote is written by closing the quotes, adding an escaped quote
    // and reopening them: Tom's becomes 'Tom'\''s'. An empty word becomes '' so it still counts as
    // one word.
    QTest::newRow("plain") << "+maxplayers"
                           << "+maxplayers";
    QTest::newRow("path") << "/home/me/Half-Life/hl.sh"
                          << "/home/me/Half-Life/hl.sh";
    QTest::newRow("number and punctuation taken literally") << "a_b@c%d=e:f,g.h-1"
                                                            << "a_b@c%d=e:f,g.h-1";
    QTest::newRow("letters and digits at the ends of their ranges") << "azAZ09"
                                                                    << "azAZ09";
    QTest::newRow("empty") << ""
                           << "''";
    QTest::newRow("blank") << "My Server"
                           << "'My Server'";
    QTest::newRow("single quote") << "Tom's"
                                  << "'Tom'\\''s'";
    QTest::newRow("double quote and backslash") << "a\"b\\c"
                                                << "'a\"b\\c'";
    QTest::newRow("variables and commands") << "$HOME`id`$(id)"
                                            << "'$HOME`id`$(id)'";
    QTest::newRow("operators") << "a;b|c&d>e<f"
                               << "'a;b|c&d>e<f'";
    QTest::newRow("globs and tilde") << "~/*?[a]"
                                     << "'~/*?[a]'";
    // A tilde or a hash means something to the shell only at the start of a word.
    QTest::newRow("tilde at the start") << "~/maps"
                                        << "'~/maps'";
    QTest::newRow("hash at the start") << "#1"
                                       << "'#1'";
    QTest::newRow("line end and tab") << "a\nb\tc"
                                      << "'a\nb\tc'";
    QTest::newRow("letters beyond ASCII") << "Gefr. Müller"
                                          << "'Gefr. Müller'";
    QTest::newRow("leading dash stays a word") << "-game"
                                               << "-game";
}

// The word as written, read back by a real shell, is the word.
void LaunchLineTest::shellWords()
{
    QFETCH(QString, word);
    QFETCH(QString, written);
    // The string is compared first, so this check also runs on Windows before the skip.
    QCOMPARE(shellWord(word), written);

#ifdef Q_OS_WIN
    QSKIP("Windows has no POSIX shell to read the word back");
#endif
    QProcess shell;
    // The written word is appended to the script as it stands, so the shell parses it just as it
    // would in a copied line. printf '%s' adds no newline, so the output must equal the word
    // exactly.
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf '%s' ") + written});
    // A shell that has not finished after 10 seconds fails the test.
    QVERIFY(shell.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), word);
}

void LaunchLineTest::shellLine()
{
    // The empty last argument must still appear, written as ''.
    const ProgramStart start{
        "/games/Half Life/hl.sh", {"-console", "+hostname", "Tom's Server", ""}, "/games/Half Life"};
    QCOMPARE(shellLaunchLine(start),
             QStringLiteral("cd '/games/Half Life' && exec '/games/Half Life/hl.sh' -console +hostname 'Tom'\\''s "
                            "Server' ''"));
}

// A Windows game gets its own path and then the composed parameters byte for byte, as the desktop
// shell hands them over: no blank added before parameters that begin with one.
void LaunchLineTest::windowsCommandLines_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("commandLine");

    // The expected line is the quoted program, then one blank only when the parameters are
    // non-empty and do not already begin with one, then the parameters unchanged. With no
    // parameters, nothing follows the closing quote.
    QTest::newRow("listen server, empty additional commands")
        << "C:\\Sierra\\Half-Life\\hl.exe"
        << " -console -game dod  +sv_lan 1 +maxplayers 16 +connect +map m1"
        << "\"C:\\Sierra\\Half-Life\\hl.exe\" -console -game dod  +sv_lan 1 +maxplayers 16 +connect +map m1";
    QTest::newRow("dedicated server, blank in the folder")
        << "C:\\Program Files\\Half-Life\\hlds.exe"
        << " -console -game dod -insecure  +sv_lan 0 +connect +map "
        << "\"C:\\Program Files\\Half-Life\\hlds.exe\" -console -game dod -insecure  +sv_lan 0 +connect +map ";
    QTest::newRow("parameters without a leading blank") << "C:\\hl.exe"
                                                        << "-game dod"
                                                        << "\"C:\\hl.exe\" -game dod";
    QTest::newRow("no parameters") << "C:\\hl.exe"
                                   << ""
                                   << "\"C:\\hl.exe\"";
}

void LaunchLineTest::windowsCommandLines()
{
    QFETCH(QString, program);
    QFETCH(QString, parameters);
    QFETCH(QString, commandLine);
    QCOMPARE(windowsCommandLine(program, parameters), commandLine);
}

// On Windows the native command line goes as it stands, after the program in quotes.
void LaunchLineTest::windowsLine()
{
    // The working folder keeps its trailing backslash inside the quotes after cd /d.
    const LaunchCommand command{"C:\\Sierra\\Half-Life\\hl.exe", " -console -game dod +hostname \"My Server\"",
                                "C:\\Sierra\\Half-Life\\"};
    QCOMPARE(windowsLaunchLine(command),
             QStringLiteral("cd /d \"C:\\Sierra\\Half-Life\\\" && \"C:\\Sierra\\Half-Life\\hl.exe\" -console -game "
                            "dod +hostname \"My Server\""));
}

// QTEST_MAIN creates the application object and runs every slot.
QTEST_MAIN(LaunchLineTest)
#include "launch_line_test.moc"
