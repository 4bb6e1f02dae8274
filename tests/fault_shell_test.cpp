// No shell ever reads what the user typed or stored. Every user text of the game's command line
// reaches the started program exactly as the parameters split, metacharacters and all; and the
// game folder from the settings file is only ever used as the folder it names.
#include "logic/launch/QtProgramLauncher.h"
#include "support/FaultInjection.h"
#include "support/FileBytes.h"
#include "support/StandInProgram.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"
#include "widgets/window/RunValues.h"

#include <QtTest>
#include <QtWidgets>

namespace {
const QString Marker = QStringLiteral("pwned");

// Every file or folder named after the marker under the folders: what a command that a shell
// ran would have made.
QStringList markersUnder(const QStringList& folders)
{
    QStringList found;
    for (const QString& folder : folders) {
        QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            if (QFileInfo(path).fileName() == Marker)
                found.append(path);
        }
    }
    return found;
}

// Runs the test with a fresh working folder, where a relative path or command would land.
class InFreshWorkingFolder {
public:
    InFreshWorkingFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_folder.path()); }
    ~InFreshWorkingFolder() { QDir::setCurrent(m_previous); }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};
} // namespace

class FaultShellTest : public QObject {
    Q_OBJECT

private slots:
    void userTextReachesTheGameAsSplit_data();
    void userTextReachesTheGameAsSplit();
    void hostileGameFolderThatDoesNotExist_data();
    void hostileGameFolderThatDoesNotExist();
    void hostileGameFolderThatExistsIsJustAFolder();
};

void FaultShellTest::userTextReachesTheGameAsSplit_data()
{
    QTest::addColumn<QString>("additionalCommands");
    QTest::addColumn<QString>("maxPlayers");
    QTest::addColumn<QString>("startMap");
    QTest::addColumn<QStringList>("arguments");

    const QStringList start{"-console", "-game", "dod"};
    QTest::newRow("pipes, redirections, globs and variables")
        << R"(+hostname 'a b' | tee pwned > pwned < pwned * ? ~ $HOME ${IFS} %PATH% !! # & x)"
        << "16"
        << "dod_anzio"
        << start + QStringList{"+hostname", "'a", "b'", "|",     "tee",    "pwned",  ">",  "pwned", "<", "pwned",
                               "*",         "?",  "~",  "$HOME", "${IFS}", "%PATH%", "!!", "#",     "&", "x"} +
               QStringList{"+sv_lan", "1", "+maxplayers", "16", "+connect", "+map", "dod_anzio"};
    QTest::newRow("commands in the player limit and the start map")
        << ""
        << " 16;touch pwned& "
        << "dod_anzio|touch${IFS}pwned`touch pwned`"
        << start + QStringList{"+sv_lan", "1",        "+maxplayers", "16;touch",
                               "pwned&",  "+connect", "+map",        "dod_anzio|touch${IFS}pwned`touch",
                               "pwned`"};
    QTest::newRow("quotes and backslashes in the start map")
        << ""
        << "16"
        << R"(a\\"b c"\ 'd;e')"
        << start + QStringList{"+sv_lan", "1", "+maxplayers", "16", "+connect", "+map", R"(a\b c\)", "'d;e'"};
}

// The settings file holds the additional commands and the start map, the player limit is typed.
void FaultShellTest::userTextReachesTheGameAsSplit()
{
    QFETCH(QString, additionalCommands);
    QFETCH(QString, maxPlayers);
    QFETCH(QString, startMap);
    QFETCH(QStringList, arguments);

    const InFreshWorkingFolder workingFolder;
    QtProgramLauncher launcher;
    LoaderFixture loader(&launcher);
    SettingsList settings = installationSettings(loader.gameFolder());
    for (auto& [key, value] : settings) {
        if (key == QLatin1String("AddCommands"))
            value = additionalCommands;
        else if (key == QLatin1String("FirstMap"))
            value = startMap;
    }
    writeInstallation(loader, loader.gameFolder());
    loader.writeSettings(settings);
    QTemporaryDir logFolder;
    const QString log = logFolder.filePath(QStringLiteral("run.log"));
    QVERIFY(writeStandInProgram(loader.gamePath("hl.exe"), log));

    loader.startWindow();
    QCOMPARE(loader.window()->values().additionalCommands, additionalCommands);
    loader.controls().dedicatedServerCheck->setValue(0);
    loader.controls().maxPlayersEdit->setText(maxPlayers);
    QTest::mouseClick(loader.controls().playButton, Qt::LeftButton);

    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(readRecordedRun(log).has_value(), 10000);
    QCOMPARE(readRecordedRun(log)->arguments, arguments);
    QCOMPARE(markersUnder({loader.root(), workingFolder.path(), logFolder.path()}), QStringList());
}

void FaultShellTest::hostileGameFolderThatDoesNotExist_data()
{
    QTest::addColumn<QString>("gameFolder");
    QTest::newRow("pipe") << "|touch pwned|";
    QTest::newRow("parent folders") << R"(..\..\..\..\..\nowhere\)";
    QTest::newRow("command substitution") << R"($(touch pwned)\)";
    QTest::newRow("backticks") << R"(`touch pwned`\)";
    QTest::newRow("command separators") << R"(;touch pwned;&&touch pwned&\)";
    QTest::newRow("Windows command") << R"(& cmd /c echo pwned > pwned & rem \)";
}

// The start-up does not find the folder and asks for another; Play, given that folder, finds no
// program in it. Nothing is run and nothing is made.
void FaultShellTest::hostileGameFolderThatDoesNotExist()
{
    QFETCH(QString, gameFolder);
    const InFreshWorkingFolder workingFolder;
    QtProgramLauncher launcher;
    LoaderFixture loader(&launcher);
    writeInstallation(loader, loader.gameFolder());
    loader.setting(QStringLiteral("AppPath"), gameFolder);
    const ModalCloser closer;

    MainWindow& window = loader.startWindow();
    QCOMPARE(loader.fakes.messages.texts(), QStringList{"Enter Valid Path"});
    QCOMPARE(closer.closed(), QStringList{"frmsetpath"});

    loader.fakes.messages.clear();
    window.values().gameFolder = gameFolder;
    window.values().executableName = QStringLiteral("hl.exe");
    loader.controls().dedicatedServerCheck->setValue(0);
    QTest::mouseClick(loader.controls().playButton, Qt::LeftButton);
    QCOMPARE(loader.fakes.messages.texts(), QStringList{"Could not start " + gameFolder + "hl.exe"});
    QVERIFY(window.isVisible());
    QCOMPARE(markersUnder({loader.root(), workingFolder.path()}), QStringList());
}

// A folder whose name is made of shell metacharacters is a folder like any other: the start-up
// reads from it, Apply Config writes into it, and Play starts the program in it.
void FaultShellTest::hostileGameFolderThatExistsIsJustAFolder()
{
    const InFreshWorkingFolder workingFolder;
    QtProgramLauncher launcher;
    LoaderFixture loader(&launcher);
    const QString name = QStringLiteral(R"(|touch pwned;$(touch pwned)`touch pwned`&&'x'"y" * ~)");
    const QString gameFolder = loader.root() + QLatin1Char('/') + name + QLatin1Char('/');
    writeInstallation(loader, gameFolder);
    QTemporaryDir logFolder;
    const QString log = logFolder.filePath(QStringLiteral("run.log"));
    QVERIFY(writeStandInProgram(gameFolder + "hl.exe", log));

    MainWindow& window = loader.startWindow();
    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    QCOMPARE(window.values().gameFolder, gameFolder);
    QCOMPARE(loader.controls().installedMaps->count(), 2);

    loader.fakes.messages.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(loader.controls().applyConfigButton, Qt::LeftButton);
    QVERIFY(readBytes(gameFolder + "dod/zuravare/bot.cfg").endsWith("addbot 2 4 5 Hans\r\n"));

    loader.controls().dedicatedServerCheck->setValue(0);
    QTest::mouseClick(loader.controls().playButton, Qt::LeftButton);
    QCOMPARE(loader.fakes.messages.texts(), QStringList{"This will Over-Write Bot.cfg Continue?"});
    QTRY_VERIFY_WITH_TIMEOUT(readRecordedRun(log).has_value(), 10000);
    QCOMPARE(QDir(readRecordedRun(log)->workingFolder).canonicalPath(), QDir(gameFolder).canonicalPath());
    QCOMPARE(markersUnder({loader.root(), workingFolder.path(), logFolder.path()}), QStringList());
}

QTEST_MAIN(FaultShellTest)
#include "fault_shell_test.moc"
