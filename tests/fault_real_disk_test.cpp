// A real file system that runs out of room. Mounting one needs the right to mount (root, or a
// user namespace that allows it); where this process has none, the test is skipped, and ctest
// shows it as skipped rather than passed.
#include "support/FakeServices.h"
#include "support/FaultInjection.h"
#include "support/FileBytes.h"
#include "widgets/files/WidgetFiles.h"

#include <QtTest>

namespace {
const QString WriteFailed = QStringLiteral("There has been a error!");

} // namespace

class FaultRealDiskTest : public QObject {
    Q_OBJECT

private slots:
    void realFullDiskKeepsTheOldFileWhole();
};

void FaultRealDiskTest::realFullDiskKeepsTheOldFileWhole()
{
    const SmallDisk disk(64 * 1024);
    if (!disk.mounted())
        QSKIP("cannot mount a small file system here");
    const QString path = disk.path() + QStringLiteral("/botdata.txt");
    const QByteArray old = QByteArray("addbot 1 1 3 Able\r\n").repeated(2000);
    writeBytes(path, old);
    QCOMPARE(readBytes(path), old);

    FakeServices fakes;
    WidgetFiles files(fakes.messages, nullptr);
    const QStringList longer = QStringList(2000, QStringLiteral("addbot 2 4 5 Hans with a longer name"));
    QVERIFY(!files.saveLines(longer, path));

    QCOMPARE(fakes.messages.texts(), QStringList{WriteFailed});
    QCOMPARE(fakes.messages.details(), QStringList{path + "\nNo space left on device"});
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"botdata.txt"});

    // A save that fits still works.
    QVERIFY(files.saveLines(QStringList(10, QStringLiteral("addbot 0 0 1 Zuravare")), path));
    QCOMPARE(readBytes(path), QByteArray("addbot 0 0 1 Zuravare\r\n").repeated(10));
}

QTEST_MAIN(FaultRealDiskTest)
#include "fault_real_disk_test.moc"
