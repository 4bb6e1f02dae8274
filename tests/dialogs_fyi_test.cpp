/*
 * Tests the first-run notice dialog. Ok writes whether the "chkterm" box is ticked into the
 * settings file as term=0 or term=1. The close box writes nothing. A save that fails shows an
 * error and still closes the notice. The notice's two pictures load from the program folder only
 * when those files exist there. Before each test, init gives the notice a fresh, empty program
 * folder. Each test then checks the settings file's exact bytes and the texts recorded by the fake
 * message service.
 */
#include "logic/files/FileSystemPath.h"
#include "support/Clicks.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "widgets/dialogs/FirstRunNotice.h"
#include "widgets/files/WidgetFiles.h"
#include "widgets/window/RunValues.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class FyiTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void okWritesWhetherTicked_data();
    void okWritesWhetherTicked();
    void closeBoxWritesNothing();
    void okThatCannotSaveSaysSoAndCloses();
    void picturesFromProgramFolder_data();
    void picturesFromProgramFolder();

private:
    // Replaced in init before every test, so each test starts with an empty folder; replacing the
    // pointer destroys the previous QTemporaryDir, which removes its folder.
    std::unique_ptr<QTemporaryDir> m_programFolder;
    RunValues m_values;
    FakeMessageService m_messages;
};

void FyiTest::init()
{
    m_programFolder = std::make_unique<QTemporaryDir>();
    m_values.programFolder = m_programFolder->path();
    // The path joins the folder with a backslash; the tests pass it through toFileSystemPath
    // before they touch the disk.
    m_values.settingsFilePath = m_values.programFolder + QStringLiteral("\\zorvobotloader.ini");
    // The fake service is a member that outlives each test, so the messages from one test are
    // cleared here before the next test runs.
    m_messages.clear();
}

void FyiTest::okWritesWhetherTicked_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QByteArray>("settings");

    // The settings file does not exist beforehand, so these are the whole file: the section line,
    // then term with 0 or 1, each line ending in CR LF.
    QTest::newRow("not ticked") << false << QByteArray("[Zuravare]\r\nterm=0\r\n");
    QTest::newRow("ticked") << true << QByteArray("[Zuravare]\r\nterm=1\r\n");
}

void FyiTest::okWritesWhetherTicked()
{
    QFETCH(bool, ticked);
    QFETCH(QByteArray, settings);

    FirstRunNotice notice(m_values.programFolder, m_values.settingsFilePath, m_messages);
    notice.show();
    auto* chkterm = notice.findChild<QCheckBox*>(QStringLiteral("chkterm"));
    QVERIFY(chkterm);
    // The box starts unticked, so the single click below gives the ticked row.
    QVERIFY(!chkterm->isChecked());
    if (ticked)
        clickButton(chkterm);
    QTest::mouseClick(notice.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

    QVERIFY(!notice.isVisible());
    QCOMPARE(readBytes(toFileSystemPath(m_values.settingsFilePath)), settings);
    // A successful save shows no message at all.
    QCOMPARE(m_messages.texts(), QStringList());
}

void FyiTest::closeBoxWritesNothing()
{
    // A file already holding a term line and an AppPath line; after a tick and the close box, the
    // file must match these bytes exactly.
    const QByteArray before("[ZuravAre]\r\nterm=0\r\nAppPath=C:\\Sierra\\Half-Life\\\r\n");
    writeBytes(toFileSystemPath(m_values.settingsFilePath), before);
    FirstRunNotice notice(m_values.programFolder, m_values.settingsFilePath, m_messages);
    notice.show();
    clickButton(notice.findChild<QCheckBox*>(QStringLiteral("chkterm")));

    notice.close();

    QVERIFY(!notice.isVisible());
    QCOMPARE(readBytes(toFileSystemPath(m_values.settingsFilePath)), before);
}

// A settings file marked read-only: Ok says that the tick could not be saved, naming the file and
// the reason, and closes the notice; the file keeps its bytes.
void FyiTest::okThatCannotSaveSaysSoAndCloses()
{
    const QString settingsFile = toFileSystemPath(m_values.settingsFilePath);
    const QByteArray before("[ZuravAre]\r\nterm=0\r\n");
    writeBytes(settingsFile, before);
    // With only owner read permission, the notice's write to the file fails.
    QVERIFY(QFile::setPermissions(settingsFile, QFileDevice::ReadOwner));
    FirstRunNotice notice(m_values.programFolder, m_values.settingsFilePath, m_messages);
    notice.show();
    clickButton(notice.findChild<QCheckBox*>(QStringLiteral("chkterm")));

    QTest::mouseClick(notice.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

    QVERIFY(!notice.isVisible());
    QCOMPARE(m_messages.texts(), QStringList{"There has been a error!"});
    QCOMPARE(m_messages.shown().first().title, QStringLiteral("Error"));
    // The detail is the file's path in native separators, then a newline, then the system's
    // reason.
    QCOMPARE(m_messages.details(), QStringList{QDir::toNativeSeparators(settingsFile) + "\nPermission denied"});
    QCOMPARE(readBytes(settingsFile), before);
}

void FyiTest::picturesFromProgramFolder_data()
{
    QTest::addColumn<bool>("picturesPresent");

    QTest::newRow("present") << true;
    QTest::newRow("missing") << false;
}

void FyiTest::picturesFromProgramFolder()
{
    QFETCH(bool, picturesPresent);

    if (picturesPresent) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // QImage picks the format from the extension, so one picture is saved as both a JPEG and
        // an icon.
        QVERIFY(picture.save(m_programFolder->filePath(QStringLiteral("kvl.jpg"))));
        QVERIFY(picture.save(m_programFolder->filePath(QStringLiteral("dodicon.ico"))));
    }
    FirstRunNotice notice(m_values.programFolder, m_values.settingsFilePath, m_messages);

    // Both labels exist whether or not the files are there; only their pixmaps depend on the
    // files.
    for (const char* name : {"Image1", "imgLogo"}) {
        auto* picture = notice.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(picture);
        QCOMPARE(!picture->pixmap().isNull(), picturesPresent);
    }
}

QTEST_MAIN(FyiTest)
#include "dialogs_fyi_test.moc"
