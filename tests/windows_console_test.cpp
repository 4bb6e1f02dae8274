#include "support/ProgramRun.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

// From a command prompt the bare name runs the console twin of the program, which the prompt
// waits for: its output and error lines reach the prompt, and its exit status comes back.
class WindowsConsoleTest : public QObject {
    Q_OBJECT

private slots:
    void promptRunsTheConsoleTwin_data();
    void promptRunsTheConsoleTwin();
};

void WindowsConsoleTest::promptRunsTheConsoleTwin_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("out");
    // What the error output holds (nothing, when empty).
    QTest::addColumn<QString>("errors");

    QTest::newRow("version") << "--version" << 0 << "zorvobotloader 1.2\n"
                             << "";
    QTest::newRow("usage error") << "--frobnicate" << 2 << ""
                                 << "zorvobotloader: Unknown option 'frobnicate'.\n"
                                    "Try 'zorvobotloader --help' for the options.\n";
    QTest::newRow("a task that fails") << "--apply-config --settings no-such-folder\\zorvobotloader.ini" << 1 << ""
                                       << "no-such-folder\\zorvobotloader.ini: ";
}

void WindowsConsoleTest::promptRunsTheConsoleTwin()
{
    QFETCH(QString, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, out);
    QFETCH(QString, errors);
    QVERIFY(QFile::exists(QStringLiteral(PROGRAM_FOLDER "/zorvobotloader.com")));

    QProcess prompt;
    prompt.setWorkingDirectory(QStringLiteral(PROGRAM_FOLDER));
    prompt.setProgram(QStringLiteral("cmd.exe"));
    prompt.setNativeArguments("/d /c \"zorvobotloader " + arguments + "\"");
    prompt.start(QIODevice::ReadOnly | QIODevice::Text);
    const ProgramRun run = runToEnd(prompt);
    QCOMPARE(run.exitStatus, exitStatus);
    QCOMPARE(run.out, out);
    if (errors.isEmpty())
        QCOMPARE(run.errors, QString());
    else
        QVERIFY2(run.errors.contains(errors), qPrintable(run.errors));
}

QTEST_MAIN(WindowsConsoleTest)
#include "windows_console_test.moc"
