// Files that cannot be written, folders that are missing or oddly named, and a disk that fills
// up: the program goes on, says what it says for the fault, and keeps what was on disk.
#include "support/Clicks.h"
#include "support/FakeServices.h"
#include "support/FaultInjection.h"
#include "support/FileBytes.h"
#include "support/MenuEditors.h"
#include "support/SystemReasons.h"
#include "widgets/window/GamePathDialogOverWindow.h"
#include "widgets/editors/AdditionalCommandsDialog.h"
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
#include <optional>

namespace {
// The overwrite question asked before bot.cfg is written, the text of the box for a failed write,
// and the reason expected when FullDisk leaves too little room.
const QString Overwrite = QStringLiteral("This will Over-Write Bot.cfg Continue?");
const QString WriteFailed = QStringLiteral("There has been a error!");
const QString DiskFull = QStringLiteral("No space left on device");

// What the user does in the fault's presence, in the window started on the fixture.
using UserAction = std::function<void(LoaderFixture&)>;

// The fixture with a user's installation, its window started.
void startInstalled(LoaderFixture& loader, const QString& gameFolder)
{
    // The installation is written before the window starts, so the window starts on those files.
    writeInstallation(loader, gameFolder);
    loader.startWindow();
}

// Stops the whole run with qFatal when the button is missing, so callers never get null.
QPushButton* button(QWidget* window, const char* name)
{
    auto* found = window->findChild<QPushButton*>(QLatin1String(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

void applyConfig(LoaderFixture& loader)
{
    // Queued before the click, because applying first asks the Overwrite question, as each apply
    // row's expected messages show.
    loader.fakes.messages.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(loader.controls().applyConfigButton, Qt::LeftButton);
}

// The options and the roster changed, then the window closed.
void changeAndClose(LoaderFixture& loader)
{
    MainControls& c = loader.controls();
    // Changes an option, a check box and the roster, so the close step has the settings file and
    // both roster files to write; the close-step rows expect boxes for those three files.
    c.maxPlayersEdit->setText(QStringLiteral("24"));
    c.footstepsCheck->setValue(0);
    c.rosterList->addItem(QStringLiteral("Allied Rifleman Charlie 2"));
    c.rosterDataLines->appendLines({QStringLiteral("addbot 1 1 2 Charlie")});
    QSignalSpy closed(loader.window(), &MainWindow::closed);
    loader.window()->close();
    QCOMPARE(closed.size(), 1); // whatever the close step could not save
}

// An editor opened from the window, its text or list changed and saved with "Save".
template <typename Editor> UserAction editAndSave(std::function<void(Editor&)> change)
{
    // The editor is made with editorFor on the window's context and owned by the unique_ptr, so it
    // is destroyed when the action returns. It is shown, changed, then saved with Command1, and it
    // must still be shown afterwards.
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
    // Replaces the box's whole text; the box must exist under that object name.
    editor->findChild<QPlainTextEdit*>(QLatin1String(box))->setPlainText(text);
}

// The details of a file's error box: the file, by its full path under the fixture's folder, and
// the reason.
QString failedFile(const LoaderFixture& loader, const QString& underRoot, const QString& reason)
{
    // For example, "game/dod/motd.txt" with DiskFull gives the native form of root +
    // "/game/dod/motd.txt", then a newline, then "No space left on device".
    return QDir::toNativeSeparators(loader.root() + QLatin1Char('/') + underRoot) + QLatin1Char('\n') + reason;
}

} // namespace

// Lets the std::function alias be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(UserAction)

class FaultFilesTest : public QObject {
    Q_OBJECT

private slots:
    void settingsThatCannotBeSaved_data();
    void settingsThatCannotBeSaved();
    void applyThatCannotWrite_data();
    void applyThatCannotWrite();
    void gameFolderWithBlanksAndLatin1Letters_data();
    void gameFolderWithBlanksAndLatin1Letters();
    void fullDiskKeepsEveryOldFileWhole_data();
    void fullDiskKeepsEveryOldFileWhole();
};

void FaultFilesTest::settingsThatCannotBeSaved_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<UserAction>("action");
    // The files the error boxes name, under the fixture's folder.
    QTest::addColumn<QStringList>("failedFiles");

    const QString settings = QStringLiteral("program/zorvobotloader.ini");
    // The close step writes the settings file and both roster files. When only the settings file
    // is read-only, the roster files still save, so that row expects one box.
    const QStringList profile{settings, "program/bots.txt", "program/botdata.txt"};
    // OK must close the commands dialog and keep "-noipx" in the window's values even when the
    // settings cannot be written.
    const UserAction commandsOk = [](LoaderFixture& loader) {
        const std::unique_ptr<AdditionalCommandsDialog> dialog =
            editorFor<AdditionalCommandsDialog>(loader.window()->context());
        dialog->show();
        dialog->findChild<QLineEdit*>(QStringLiteral("txtcommands"))->setText(QStringLiteral("-noipx"));
        QTest::mouseClick(button(dialog.get(), "OKButton"), Qt::LeftButton);
        QVERIFY2(!dialog->isVisible(), "the dialog closes all the same");
        QCOMPARE(loader.window()->values().additionalCommands, QStringLiteral("-noipx"));
    };
    // Choosing optcs and OK must leave the game path dialog open, with no restart pending, when
    // the settings cannot be stored.
    const UserAction gamePathOk = [](LoaderFixture& loader) {
        const std::unique_ptr<GamePathDialog> dialog = gamePathDialogFor(loader.window()->context());
        dialog->show();
        clickButton(dialog->findChild<QRadioButton*>(QStringLiteral("optcs")));
        QTest::mouseClick(button(dialog.get(), "OKButton"), Qt::LeftButton);
        QVERIFY2(dialog->isVisible(), "a game that was not stored keeps the dialog open");
        QVERIFY(!loader.window()->restartPending());
    };
    // Three faults times three actions make nine rows, each named like "read-only folder: game
    // path".
    for (const QString fault : {"read-only file", "read-only folder", "failing writes"}) {
        QTest::addRow("%s: close step", qPrintable(fault))
            << fault << UserAction(changeAndClose) << (fault == "read-only file" ? QStringList{settings} : profile);
        QTest::addRow("%s: additional commands", qPrintable(fault)) << fault << commandsOk << QStringList{settings};
        QTest::addRow("%s: game path", qPrintable(fault)) << fault << gamePathOk << QStringList{settings};
    }
}

// A settings file that cannot be saved, marked read-only or in a folder where nothing can be
// written (or, where no permission bites, with every write failing): each save says so once, with
// the settings file's path and the system's reason, and the file keeps its bytes.
void FaultFilesTest::settingsThatCannotBeSaved()
{
    QFETCH(QString, fault);
    QFETCH(UserAction, action);
    QFETCH(QStringList, failedFiles);
    LoaderFixture loader;
    startInstalled(loader, loader.gameFolder());
    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    // Taken before any fault, so the checks after the block compare against the state the window
    // started with.
    const QByteArray settings = readBytes(loader.settingsPath());
    const FileTree programFolder = filesUnder(loader.programFolder());
    {
        // The fault objects live only in this block and are destroyed at its end, before the
        // checks run.
        std::optional<ReadOnlyFolder> readOnlyFolder;
        std::optional<FullDisk> failingWrites;
        if (fault == "read-only file") {
            // Owner and group may read but not write.
            QVERIFY(QFile::setPermissions(loader.settingsPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (fault == "read-only folder") {
            readOnlyFolder.emplace(loader.programFolder());
            // When making the folder read-only does not stop writes for this user, the row is
            // skipped.
            if (!readOnlyFolder->bites())
                QSKIP("no folder can be made read-only for this user here");
        } else {
            // Zero bytes of room.
            failingWrites.emplace(0);
        }
        action(loader);
    }

    // One Error box for each file in failedFiles, in that order, with details of exactly two
    // lines: the native path and a reason. Only the failing-writes rows require a particular
    // reason, DiskFull; the others require just a non-empty one.
    QCOMPARE(loader.fakes.messages.texts(), QStringList(failedFiles.size(), WriteFailed));
    for (qsizetype i = 0; i < failedFiles.size(); ++i) {
        const Message& box = loader.fakes.messages.shown()[i];
        QCOMPARE(box.title, QStringLiteral("Error"));
        const QStringList details = box.details.split(QLatin1Char('\n'));
        QCOMPARE(details.size(), 2);
        QCOMPARE(details[0], QDir::toNativeSeparators(loader.root() + QLatin1Char('/') + failedFiles[i]));
        QVERIFY(!details[1].isEmpty());
        if (fault == "failing writes")
            QCOMPARE(details[1], DiskFull);
    }
    // The settings file keeps its bytes in every row. The rest of the program folder is compared
    // only when the folder or the writes were at fault, because with only the settings file
    // read-only the roster files do save.
    QCOMPARE(readBytes(loader.settingsPath()), settings);
    if (fault != "read-only file")
        QCOMPARE(filesUnder(loader.programFolder()), programFolder);
}

void FaultFilesTest::applyThatCannotWrite_data()
{
    QTest::addColumn<UserAction>("breakIt");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only bot.cfg") << UserAction([](LoaderFixture& loader) {
        // Only the owner may read; nobody may write.
        QVERIFY(QFile::setPermissions(loader.gamePath("dod/zuravare/bot.cfg"), QFileDevice::ReadOwner));
    }) << "Permission denied";
    QTest::newRow("missing dod/zuravare folder")
        << UserAction([](LoaderFixture& loader) { QVERIFY(QDir(loader.gamePath("dod/zuravare")).removeRecursively()); })
        << reasonFolderNotThere();
}

void FaultFilesTest::applyThatCannotWrite()
{
    QFETCH(UserAction, breakIt);
    QFETCH(QString, reason);
    LoaderFixture loader;
    startInstalled(loader, loader.gameFolder());
    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    breakIt(loader);
    // Taken after the break, so the check covers only what applying may change.
    const FileTree before = filesUnder(loader.root());

    // Two attempts: the fault stays after the first failure, and the second attempt must give the
    // same boxes and leave the tree the same.
    for (int attempt = 0; attempt < 2; ++attempt) {
        loader.fakes.messages.clear();
        applyConfig(loader);
        const QList<Message>& shown = loader.fakes.messages.shown();
        QCOMPARE(loader.fakes.messages.texts(), (QStringList{Overwrite, WriteFailed}));
        QCOMPARE(shown[1].title, QStringLiteral("Error"));
        const QString botCfg = failedFile(loader, "game/dod/zuravare/bot.cfg", reason);
        // The question has no details; only the error box names bot.cfg, with the row's reason.
        QCOMPARE(loader.fakes.messages.details(), (QStringList{QString(), botCfg}));
        QVERIFY(loader.window()->isVisible());
        // The window stays shown, and its config preview still has more than two lines.
        QVERIFY(loader.controls().configPreview->count() > 2);
        QCOMPARE(filesUnder(loader.root()), before);
    }
}

void FaultFilesTest::gameFolderWithBlanksAndLatin1Letters_data()
{
    QTest::addColumn<QString>("gameFolderName");
    // The second name also has a blank at each end.
    QTest::newRow("blanks and e acute") << QStringLiteral("Half Life \u00e9");
    QTest::newRow("umlaut, sharp s, y diaeresis") << QStringLiteral(" Spiele \u00dc\u00df \u00ff ");
}

void FaultFilesTest::gameFolderWithBlanksAndLatin1Letters()
{
    QFETCH(QString, gameFolderName);
    LoaderFixture loader;
    // The folder path ends in a slash, and the window's stored gameFolder must equal it exactly.
    const QString gameFolder = loader.root() + QLatin1Char('/') + gameFolderName + QLatin1Char('/');
    startInstalled(loader, gameFolder);
    // The settings file must hold the name as Latin-1 bytes. The UTF-8 form of these letters would
    // not contain those bytes.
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
    // bot.cfg is read back under the folder with blanks in its name and must end with both addbot
    // lines, each ended by CR LF.
    QVERIFY2(botCfg.endsWith("\r\naddbot 1 1 3 Able\r\naddbot 2 4 5 Hans\r\n"), botCfg.constData());

    loader.window()->close();
    // After the close step saves, the name occurs exactly once in the settings file.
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
    // With 16 bytes free, the settings file and both roster files all fail.
    QTest::newRow("close step") << qsizetype(16) << UserAction(changeAndClose) << QStringList(3, WriteFailed)
                                << QStringList{"program/zorvobotloader.ini"} + roster << FileTree();
    QTest::newRow("apply config") << qsizetype(0) << UserAction(applyConfig) << QStringList{Overwrite, WriteFailed}
                                  << QStringList{QString(), botCfg} << FileTree();
    // bot.cfg is never left as a blank line for the game: the old one stays.
    QTest::newRow("apply config, room for a blank line")
        << qsizetype(4) << UserAction(applyConfig) << QStringList{Overwrite, WriteFailed}
        << QStringList{QString(), botCfg} << FileTree();
    // A different question comes first, then the failed write of bot.cfg, even with 100 bytes
    // free.
    QTest::newRow("restore defaults") << qsizetype(100) << UserAction([](LoaderFixture& loader) {
        loader.fakes.messages.answerNext(MessageAnswer::Yes);
        QTest::mouseClick(loader.controls().restoreDefaultsButton, Qt::LeftButton);
    }) << QStringList{"This will Reset Defaults in Bot.cfg Continue?", WriteFailed}
                                      << QStringList{QString(), botCfg} << FileTree();
    // Command8 fills the map cycle; with 8 bytes free, both the settings file and mapcycle.txt
    // fail.
    QTest::newRow("map cycle editor") << qsizetype(8) << editAndSave<MapCycleEditor>([](MapCycleEditor& editor) {
        QTest::mouseClick(button(&editor, "Command8"), Qt::LeftButton); // Add All
    }) << QStringList(2, WriteFailed) << QStringList{"program/zorvobotloader.ini", "game/dod/mapcycle.txt"}
                                      << FileTree();
    QTest::newRow("MOTD editor") << qsizetype(8) << editAndSave<MotdEditor>([](MotdEditor& editor) {
        // 33 characters, far more than the 8 bytes of room.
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
    // The whole tree before the action, with changed laid over it; every row passes an empty
    // FileTree, so no file may change.
    FileTree expected = filesUnder(loader.root());
    expected.insert(changed);
    {
        // Room is limited only while the action runs; the disk object is destroyed before the
        // checks.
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
    // The retry runs only while the window is still shown; the close-step row has closed it.
    if (loader.window()->isVisible()) {
        action(loader);
        QVERIFY(!loader.fakes.messages.texts().contains(WriteFailed));
        // The tree must now differ from the old bytes, so the retried save wrote something.
        QVERIFY(filesUnder(loader.root()) != expected);
    }
}

QTEST_MAIN(FaultFilesTest)
#include "fault_files_test.moc"
