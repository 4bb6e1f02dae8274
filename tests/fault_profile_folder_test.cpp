// A program installed where its settings and roster cannot be saved: a folder the user may not
// write, a file marked read-only, a disk that takes nothing. The start-up says so once, before
// the player starts working, and starts as it always does.
#include "app/WindowHost.h"
#include "support/FaultInjection.h"
#include "support/FileBytes.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"

#include <QtTest>
#include <QtWidgets>

#include <optional>

// Each row starts the program through WindowHost with one unwritable installation, or none, and
// checks that at most one warning appears, what it says, and that the start-up otherwise goes as
// usual without touching any file.
class FaultProfileFolderTest : public QObject {
    Q_OBJECT

private slots:
    void startUpSaysWhereNothingCanBeSaved_data();
    void startUpSaysWhereNothingCanBeSaved();
};

void FaultProfileFolderTest::startUpSaysWhereNothingCanBeSaved_data()
{
    // The fault the test body sets up before the start-up; an empty string sets up none.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("ownSettings"); // started with --settings in a folder of its own
    // What the warning names, under the fixture's folder; empty when there is no warning.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("reason"); // when the reason is sure

    QTest::newRow("everything can be saved") << "" << false << ""
                                             << "";
    QTest::newRow("settings file marked read-only") << "read-only settings" << false << "program/zorvobotloader.ini"
                                                    << "Permission denied";
    QTest::newRow("roster file marked read-only") << "read-only roster" << false << "program/botdata.txt"
                                                  << "Permission denied";
    // An empty reason means the second detail line is only checked to be non-empty, not compared.
    QTest::newRow("program folder read-only") << "read-only program folder" << false << "program"
                                              << "";
    QTest::newRow("every write fails") << "failing writes" << false << "program"
                                       << "No space left on device";
    QTest::newRow("own settings in a read-only folder") << "read-only profile folder" << true << "profile"
                                                        << "";
    // With the settings and roster moved to the profile folder, nothing needs saving in the
    // read-only program folder, so no warning is expected.
    QTest::newRow("own settings beside a read-only program") << "read-only program folder" << true << ""
                                                             << "";
}

void FaultProfileFolderTest::startUpSaysWhereNothingCanBeSaved()
{
    QFETCH(QString, fault);
    QFETCH(bool, ownSettings);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    LoaderFixture loader;
    writeInstallation(loader, loader.gameFolder());
    const QString profile = loader.root() + QStringLiteral("/profile");
    QString settingsFile;
    // Moves the three files into the profile folder and points the host at the moved settings
    // file; otherwise settingsFile stays empty.
    if (ownSettings) {
        QVERIFY(QDir().mkpath(profile));
        for (const char* file : {"zorvobotloader.ini", "bots.txt", "botdata.txt"})
            QVERIFY(QFile::rename(loader.programPath(QLatin1String(file)), profile + '/' + QLatin1String(file)));
        settingsFile = profile + QStringLiteral("/zorvobotloader.ini");
    }
    // Taken after the move and before any fault is set, so the comparison at the end shows that
    // the start-up changed no file under the root.
    const FileTree before = filesUnder(loader.root());

    // Held in optionals so that at most one of them exists, and whichever is made lives until the
    // test function returns.
    std::optional<ReadOnlyFolder> readOnlyFolder;
    std::optional<FullDisk> failingWrites;
    if (fault == "read-only settings")
        QVERIFY(QFile::setPermissions(loader.settingsPath(), QFileDevice::ReadOwner));
    else if (fault == "read-only roster")
        QVERIFY(QFile::setPermissions(loader.programPath("botdata.txt"), QFileDevice::ReadOwner));
    else if (fault.startsWith("read-only"))
        readOnlyFolder.emplace(fault == "read-only profile folder" ? profile : loader.programFolder());
    else if (fault == "failing writes")
        failingWrites.emplace(0);
    // Where making the folder read-only has no effect for this user, the row could show nothing,
    // so it is skipped rather than passed.
    if (readOnlyFolder && !readOnlyFolder->bites())
        QSKIP("no folder can be made read-only for this user here");

    WindowHost host(loader.fakes.services, loader.programFolder(), settingsFile);
    host.start();

    const QList<Message>& shown = loader.fakes.messages.shown();
    if (named.isEmpty()) {
        QCOMPARE(loader.fakes.messages.texts(), QStringList());
    } else {
        // The warning is shown once: exactly one message, whatever the fault.
        QCOMPARE(shown.size(), 1);
        const Message& warning = shown.first();
        QCOMPARE(warning.icon, MessageIcon::Warning);
        QCOMPARE(warning.title, QStringLiteral("RirezEde Rudeve"));
        QCOMPARE(warning.buttons, MessageButtons::Ok);
        // The text names the folder, not the file: the profile folder with own settings, otherwise
        // the program folder, in native separators.
        const QString folder = QDir::toNativeSeparators(loader.root() + (ownSettings ? "/profile" : "/program"));
        QCOMPARE(warning.text, "Your settings and roster cannot be saved in " + folder +
                                   ": what you change will be lost when the program closes.");
        // Three detail lines: the path that cannot be written, the reason, then the advice.
        const QStringList details = warning.details.split('\n');
        QCOMPARE(details.size(), 3);
        // The named path is relative to the fixture root; "program/botdata.txt" becomes the root,
        // a separator and that path, in native form.
        QCOMPARE(details[0], QDir::toNativeSeparators(loader.root() + '/' + named));
        QVERIFY(!details[1].isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(details[1], reason);
        QVERIFY2(details[2].contains("move the program's folder") && details[2].contains("--settings FILE"),
                 qPrintable(details[2]));
    }
    // The start-up itself is as ever, and the trial left nothing behind.
    QVERIFY(host.window()->isVisible());
    // The roster still loads with its two lines despite the warning.
    QCOMPARE(host.window()->controls().rosterList->count(), 2);
    QCOMPARE(filesUnder(loader.root()), before);
}

QTEST_MAIN(FaultProfileFolderTest)
#include "fault_profile_folder_test.moc"
