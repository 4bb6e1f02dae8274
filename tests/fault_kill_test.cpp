// A save cut short by SIGKILL at any moment leaves the file whole: always exactly the old or the
// new content. The child that saves is this program itself, started with the save-loop argument.
#include "support/FakeServices.h"
#include "widgets/files/WidgetFiles.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {
const char SaveLoopArgument[] = "--save-loop";
constexpr int Kills = 200;
constexpr int LongestWaitBeforeKill_ms = 25;

// The two rosters the child saves in turn, of different lengths so that any mix shows.
QStringList roster(int which)
{
    const QString line = which == 0 ? QStringLiteral("addbot 1 1 3 Able") : QStringLiteral("addbot 2 4 5 Hans Ulrich");
    return QStringList(which == 0 ? 3000 : 4000, line);
}

QByteArray savedRoster(int which)
{
    QByteArray bytes;
    for (const QString& line : roster(which))
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// The child: saves the two rosters in turn through the program's list save until it is killed.
// It says "saved" once the first save is done.
[[noreturn]] void saveUntilKilled(const QString& path)
{
    FakeServices fakes;
    WidgetFiles files(fakes.messages, nullptr);
    const QStringList rosters[2] = {roster(0), roster(1)};
    for (int turn = 0;; turn = 1 - turn) {
        if (!files.saveLines(rosters[turn], path))
            std::_Exit(2);
        if (turn == 0) {
            std::fputs("saved\n", stdout);
            std::fflush(stdout);
        }
    }
}
} // namespace

class FaultKillTest : public QObject {
    Q_OBJECT

private slots:
    void killedSaveLeavesOldOrNewContent();
};

void FaultKillTest::killedSaveLeavesOldOrNewContent()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("botdata.txt"));
    const QByteArray contents[2] = {savedRoster(0), savedRoster(1)};
    QVERIFY(contents[0] != contents[1]);
    QRandomGenerator random(20240611);
    int seen[2] = {0, 0};

    for (int kill = 0; kill < Kills; ++kill) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(SaveLoopArgument), path});
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        QVERIFY2(child.waitForReadyRead(20000), "the saving child never finished its first save");
        QThread::usleep(random.bounded(LongestWaitBeforeKill_ms * 1000));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const int which = bytes == contents[0] ? 0 : bytes == contents[1] ? 1 : -1;
        QVERIFY2(which >= 0,
                 qPrintable(
                     QStringLiteral("kill %1 left %2 bytes that are neither save whole").arg(kill).arg(bytes.size())));
        ++seen[which];
    }
    // The kills fell at different moments of the loop: both contents were found.
    QVERIFY2(seen[0] > 0 && seen[1] > 0, qPrintable(QStringLiteral("old %1, new %2").arg(seen[0]).arg(seen[1])));
    qInfo("after %d kills: first roster %d times, second roster %d times", Kills, seen[0], seen[1]);
}

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], SaveLoopArgument) == 0)
        saveUntilKilled(QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    FaultKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fault_kill_test.moc"
