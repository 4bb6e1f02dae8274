#include "support/FileBytes.h"
#include "widgets/services/QtDesktopOpener.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// A file viewer hands the desktop shell the file's path with the system's separators, and the
// shell opens it with the program the file's kind is registered for: here a stand-in that records
// the command line it was started with. Needs Qt's windows platform, whose desktop services are
// the shell's.
class WindowsViewersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shellOpensTheFileByItsPath();

private:
    QTemporaryDir m_dir;
    QString viewerPath() const { return QDir::toNativeSeparators(m_dir.filePath("viewer.exe")); }
};

namespace {
const QString FileKind = QStringLiteral("HKCR\\.rudeveviewed");
const QString KindName = QStringLiteral("HKCR\\RudeveViewedFile");

bool runRegistry(const QStringList& arguments)
{
    QProcess registry;
    registry.start(QStringLiteral("reg.exe"), arguments);
    return registry.waitForFinished(30000) && registry.exitCode() == 0;
}
} // namespace

void WindowsViewersTest::initTestCase()
{
    QVERIFY(QFile::copy(QStringLiteral(RECORDING_GAME_FILE), viewerPath()));
    QVERIFY(runRegistry({"add", FileKind, "/ve", "/d", "RudeveViewedFile", "/f"}));
    QVERIFY(
        runRegistry({"add", KindName + "\\shell\\open\\command", "/ve", "/d", '"' + viewerPath() + "\" \"%1\"", "/f"}));
}

void WindowsViewersTest::cleanupTestCase()
{
    runRegistry({"delete", FileKind, "/f"});
    runRegistry({"delete", KindName, "/f"});
}

void WindowsViewersTest::shellOpensTheFileByItsPath()
{
    const QString gameFolder = QDir::toNativeSeparators(m_dir.filePath("Half Life")) + '\\';
    QVERIFY(QDir().mkpath(gameFolder + "dod"));
    writeBytes(gameFolder + "dod\\server.rudeveviewed", "sv_lan 1\r\n");

    QtDesktopOpener desktop;
    desktop.open(nullptr, QStringLiteral("server.rudeveviewed"), gameFolder + "dod\\");

    const QString record = viewerPath() + ".run";
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 20000);
    const QString commandLine = QString::fromUtf8(readBytes(record)).section('\n', 0, 0);
    QCOMPARE(commandLine.section('=', 1), '"' + viewerPath() + "\" \"" + gameFolder + "dod\\server.rudeveviewed\"");
}

QTEST_MAIN(WindowsViewersTest)
#include "windows_viewers_test.moc"
