// Files that cannot be written, folders that are missing or oddly named, and a disk that fills
// up: the program goes on, says what it says for the fault, and keeps what was on disk.
#include "support/FakeServices.h"
#include "support/FaultInjection.h"
#include "support/FileBytes.h"
#include "support/MenuEditors.h"
#include "widgets/editors/BotNamesEditor.h"
#include "widgets/editors/MapCycleEditor.h"
#include "widgets/editors/MotdEditor.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <memory>

namespace {
const QString Overwrite = QStringLiteral("This will Over-Write Bot.cfg Continue?");
const QString WriteFailed = QStringLiteral("There has been a error!");
const QString DiskFull = QStringLiteral("No space left on device");

// What the user does in the fault's presence, in the window started on the fixture.
using UserAction = std::function<void(LoaderFixture&)>;

// The fixture with a user's installation, its window started.
void startInstalled(LoaderFixture& loader, const QString& gameFolder)
{
    writeInstallation(loader, gameFolder);
    loader.startWindow();
}

QPushButton* button(QWidget* window, const char* name)
{
    auto* found = window->findChild<QPushButton*>(QLatin1String(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

void applyConfig(LoaderFixture& loader)
{
    loader.fakes.messages.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(loader.controls().applyConfigButton, Qt::LeftButton);
}

// The options and the roster changed, then the window closed.
void changeAndClose(LoaderFixture& loader)
{
    MainControls& c = loader.controls();
    c.maxPlayersEdit->setText(QStringLiteral("24"));
    c.footstepsCheck->setValue(0);
    c.rosterList->addItem(QStringLiteral("Allied Rifleman Charlie 2"));
    c.rosterDataLines->appendLines({QStringLiteral("addbot 1 1 2 Charlie")});
    loader.window()->close();
}

// An editor opened from the window, its text or list changed and saved with "Save".
template <typename Editor> UserAction editAndSave(std::function<void(Editor&)> change)
{
    return [change](LoaderFixture& loader) {
        const std::unique_ptr<Editor> made = editorFor<Editor>(loader.window()->context());
        Editor& editor = *made;
        editor.show();
        change(editor);
        QTest::mouseClick(button(&editor, "Command1"), Qt::LeftButton);
        QVERIFY2(editor.isVisible(), "a failed save keeps the editor open");
    };
}

void typeInto(QWidget* editor, const char* box, const QString& text)
{
    editor->findChild<QPlainTextEdit*>(QLatin1String(box))->setPlainText(text);
}

// The details of a file's error box: the file, by its full path under the fixture's folder, and
// the reason.
QString failedFile(const LoaderFixture& loader, const QString& underRoot, const QString& reason)
{
    return loader.root() + QLatin1Char('/') + underRoot + QLatin1Char('\n') + reason;
}

} // namespace

Q_DECLARE_METATYPE(UserAction)

class FaultFilesTest : public QObject {
    Q_OBJECT

private slots:
    void readOnlySettingsFileIsLeftAlone();
    void applyThatCannotWrite_data();
    void applyThatCannotWrite();
    void gameFolderWithBlanksAndLatin1Letters_data();
    void gameFolderWithBlanksAndLatin1Letters();
    void fullDiskKeepsEveryOldFileWhole_data();
    void fullDiskKeepsEveryOldFileWhole();
};

void FaultFilesTest::readOnlySettingsFileIsLeftAlone()
{
    LoaderFixture loader;
    writeInstallation(loader, loader.gameFolder());
    QVERIFY(QFile::setPermissions(loader.settingsPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray settings = readBytes(loader.settingsPath());
    loader.startWindow();
    QCOMPARE(loader.controls().maxPlayersEdit->text(), QStringLiteral("32"));

    changeAndClose(loader);

    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    QCOMPARE(readBytes(loader.settingsPath()), settings);
    // The rest of the close step still happened.
    QCOMPARE(readBytes(loader.programPath("botdata.txt")),
             QByteArray("addbot 1 1 3 Able\r\naddbot 2 4 5 Hans\r\naddbot 1 1 2 Charlie\r\n"));
}

void FaultFilesTest::applyThatCannotWrite_data()
{
    QTest::addColumn<UserAction>("breakIt");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only bot.cfg") << UserAction([](LoaderFixture& loader) {
        QVERIFY(QFile::setPermissions(loader.gamePath("dod/zuravare/bot.cfg"), QFileDevice::ReadOwner));
    }) << "Permission denied";
    QTest::newRow("missing dod/zuravare folder")
        << UserAction([](LoaderFixture& loader) { QVERIFY(QDir(loader.gamePath("dod/zuravare")).removeRecursively()); })
        << "No such file or directory";
}

void FaultFilesTest::applyThatCannotWrite()
{
    QFETCH(UserAction, breakIt);
    QFETCH(QString, reason);
    LoaderFixture loader;
    startInstalled(loader, loader.gameFolder());
    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    breakIt(loader);
    const FileTree before = filesUnder(loader.root());

    for (int attempt = 0; attempt < 2; ++attempt) {
        loader.fakes.messages.clear();
        applyConfig(loader);
        const QList<Message>& shown = loader.fakes.messages.shown();
        QCOMPARE(loader.fakes.messages.texts(), (QStringList{Overwrite, WriteFailed, WriteFailed}));
        QCOMPARE(shown[1].title, QStringLiteral("Error"));
        QCOMPARE(shown[2].title, QStringLiteral("Error"));
        // The save of bot.cfg, then the clearing of it.
        const QString botCfg = failedFile(loader, "game/dod/zuravare/bot.cfg", reason);
        QCOMPARE(loader.fakes.messages.details(), (QStringList{QString(), botCfg, botCfg}));
        QVERIFY(loader.window()->isVisible());
        QVERIFY(loader.controls().configPreview->count() > 2);
        QCOMPARE(filesUnder(loader.root()), before);
    }
}

void FaultFilesTest::gameFolderWithBlanksAndLatin1Letters_data()
{
    QTest::addColumn<QString>("gameFolderName");
    QTest::newRow("blanks and e acute") << QStringLiteral("Half Life \u00e9");
    QTest::newRow("umlaut, sharp s, y diaeresis") << QStringLiteral(" Spiele \u00dc\u00df \u00ff ");
}

void FaultFilesTest::gameFolderWithBlanksAndLatin1Letters()
{
    QFETCH(QString, gameFolderName);
    LoaderFixture loader;
    const QString gameFolder = loader.root() + QLatin1Char('/') + gameFolderName + QLatin1Char('/');
    startInstalled(loader, gameFolder);
    QVERIFY(readBytes(loader.settingsPath()).contains(gameFolderName.toLatin1()));
    const MainControls& c = loader.controls();

    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    QCOMPARE(loader.window()->values().gameFolder, gameFolder);
    QCOMPARE(c.installedMaps->count(), 2);
    QCOMPARE(c.currentMapCycle->count(), 2);
    QCOMPARE(c.alliedNamePool->count(), 3);
    QCOMPARE(c.gameReadme->toPlainText(), QStringLiteral("Day of Defeat readme\nsecond line"));

    applyConfig(loader);
    QCOMPARE(loader.fakes.messages.texts(), QStringList{Overwrite});
    const QByteArray botCfg = readBytes(gameFolder + "dod/zuravare/bot.cfg");
    QVERIFY2(botCfg.endsWith("\r\naddbot 1 1 3 Able\r\naddbot 2 4 5 Hans\r\n"), botCfg.constData());

    loader.window()->close();
    QCOMPARE(readBytes(loader.settingsPath()).count(gameFolderName.toLatin1()), qsizetype(1));
}

void FaultFilesTest::fullDiskKeepsEveryOldFileWhole_data()
{
    QTest::addColumn<qsizetype>("freeBytes");
    QTest::addColumn<UserAction>("action");
    QTest::addColumn<QStringList>("messages");
    // The file each error box names, under the fixture's folder.
    QTest::addColumn<QStringList>("failedFiles");
    // Files that may change, with their new bytes; every other file must keep its bytes.
    QTest::addColumn<FileTree>("changed");

    const QStringList roster{"program/bots.txt", "program/botdata.txt"};
    const QString botCfg = QStringLiteral("game/dod/zuravare/bot.cfg");
    QTest::newRow("close step") << qsizetype(16) << UserAction(changeAndClose) << QStringList(2, WriteFailed) << roster
                                << FileTree();
    QTest::newRow("apply config") << qsizetype(0) << UserAction(applyConfig)
                                  << QStringList{Overwrite, WriteFailed, WriteFailed}
                                  << QStringList{QString(), botCfg, botCfg} << FileTree();
    QTest::newRow("apply config, room for the blank line only")
        << qsizetype(4) << UserAction(applyConfig) << QStringList{Overwrite, WriteFailed}
        << QStringList{QString(), botCfg} << FileTree{{botCfg, "  \r\n"}};
    QTest::newRow("map cycle editor") << qsizetype(8) << editAndSave<MapCycleEditor>([](MapCycleEditor& editor) {
        QTest::mouseClick(button(&editor, "Command8"), Qt::LeftButton); // Add All
    }) << QStringList{WriteFailed} << QStringList{"game/dod/mapcycle.txt"}
                                      << FileTree();
    QTest::newRow("MOTD editor") << qsizetype(8) << editAndSave<MotdEditor>([](MotdEditor& editor) {
        typeInto(&editor, "txtmotd", QStringLiteral("A much longer welcome than before"));
    }) << QStringList{WriteFailed}
                                 << QStringList{"game/dod/motd.txt"} << FileTree();
    QTest::newRow("bot names editor") << qsizetype(8) << editAndSave<BotNamesEditor>([](BotNamesEditor& editor) {
        typeInto(&editor, "txtallied", QStringLiteral("Able\nBaker\nCharlie\nDog"));
        typeInto(&editor, "txtaxis", QStringLiteral("Hans\nFritz\nKarl\nOtto"));
    }) << QStringList(2, WriteFailed)
                                      << QStringList{"game/dod/zuravare/allied_names.txt",
                                                     "game/dod/zuravare/axis_names.txt"}
                                      << FileTree();
}

void FaultFilesTest::fullDiskKeepsEveryOldFileWhole()
{
    QFETCH(qsizetype, freeBytes);
    QFETCH(UserAction, action);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, failedFiles);
    QFETCH(FileTree, changed);

    LoaderFixture loader;
    startInstalled(loader, loader.gameFolder());
    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    FileTree expected = filesUnder(loader.root());
    expected.insert(changed);
    {
        const FullDisk disk(freeBytes);
        action(loader);
    }

    QCOMPARE(loader.fakes.messages.texts(), messages);
    QStringList details;
    for (const QString& file : failedFiles)
        details << (file.isEmpty() ? QString() : failedFile(loader, file, DiskFull));
    QCOMPARE(loader.fakes.messages.details(), details);
    // Nothing half-written, and no temporary file left behind.
    QCOMPARE(filesUnder(loader.root()), expected);

    // Once there is room again, the same work goes through.
    loader.fakes.messages.clear();
    if (loader.window()->isVisible()) {
        action(loader);
        QVERIFY(!loader.fakes.messages.texts().contains(WriteFailed));
        QVERIFY(filesUnder(loader.root()) != expected);
    }
}

QTEST_MAIN(FaultFilesTest)
#include "fault_files_test.moc"
