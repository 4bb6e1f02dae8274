/*
 * Checks how the main window starts up from its settings file, roster files, pictures and game
 * folder, how its close step writes those files back, and how a window host replaces a window on
 * restart. For every test slot, init builds a fresh Installation (the fixture's folders) and a
 * ModalWatchdog, and cleanup fails the test if the watchdog had to close a dialog that nobody
 * handled. Most tests either build a bare window through loadedWindow and call startUp, or run a
 * WindowHost and follow the window it holds across a restart. Dialogs the start-up shows are
 * answered by handlers registered with whenModalShown before the step that opens them. Messages go
 * to fakes and are compared by text, title, icon, buttons and details, and snapshot compares a
 * restarted window with one started fresh from the same files.
 */
#include "app/Subsystems.h"
#include "app/WindowHost.h"
#include "logic/settings/SettingsKeys.h"
#include "support/FileBytes.h"
#include "support/LoaderFixture.h"
#include "support/ModalDialogs.h"
#include "support/OptionKeyList.h"
#include "support/SystemReasons.h"
#include "widgets/window/GamePathDialogOverWindow.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"
#include "widgets/window/OptionControls.h"

#include <QTemporaryDir>
#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace {
using Settings = SettingsList;

// Each missing file that start-up reports gives one box with this text, so a count of missing
// files shows as a list of this string repeated, for example QStringList(7, FileNotFound).
const QString FileNotFound = QStringLiteral("File Not Found");
// A missing file as its box names it: its path with the system's separators, and on the next
// line the system's reason, which on some systems depends on whether the file's folder is there.
QString missingFile(const QString& path)
{
    // The reason depends on the parent folder. After the add-on folder is removed recursively, its
    // readme and name files expect reasonFolderNotThere. A single deleted readme in a folder that
    // is still there expects reasonFileNotThere.
    const QString reason = QFileInfo(path).dir().exists() ? reasonFileNotThere() : reasonFolderNotThere();
    // On Windows the forward slashes of the fixture's paths become backslashes, so "C:/x/bots.txt"
    // is expected as "C:\x\bots.txt". The reason goes on its own line after the path.
    return QDir::toNativeSeparators(path) + '\n' + reason;
}
// What a missing file is for, under its path and reason.
const QString RosterNote = QStringLiteral("\nA new roster starts empty; closing the program creates this file.");
// Expected for the game's own readme, while AddOnNote is expected for every file under the
// add-on's folder.
const QString GameNote = QStringLiteral("\nIt comes with Day of Defeat: is the game installed in this folder?");
const QString AddOnNote =
    QStringLiteral("\nIt comes with the ZuravAre bot add-on: is the add-on installed in this game folder?");

// Closes any modal window that no test handler took within a few seconds, so that a dialog
// the test did not expect fails the test instead of hanging it.
class ModalWatchdog : public QObject {
public:
    // Polls every 100 ms from construction until cleanup destroys the watchdog. The timer is a
    // member, so it stops with the watchdog.
    ModalWatchdog()
    {
        // Connected with this as context, so no check can run once the watchdog is gone.
        connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::check);
        m_timer.start(100);
    }
    // Object names of the modals it closed, in the order it closed them. cleanup and noticeGate
    // require this list to be empty.
    const QStringList& closed() const { return m_closed; }

private:
    // A modal counts as unhandled only while the same widget stays the active modal across polls.
    // Any change, including to no modal at all, restarts the clock. For example, a dialog first
    // seen at 100 ms is closed at the first poll after 4100 ms.
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != m_seen) {
            m_seen = modal;
            m_clock.start();
            return;
        }
        // With no modal active nothing is closed. The clock is read here only after a change has
        // set m_seen and started it, so it is never read before being started.
        if (modal && m_clock.elapsed() > 4000) {
            // The name is recorded before the close, while the widget is certainly still alive.
            m_closed.append(modal->objectName());
            // Rejecting a dialog makes its exec() return, so the start-up code that opened it can
            // go on. Any other modal widget is simply closed.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    QTimer m_timer;
    // Guarded, so a watched widget that is deleted reads as null. A later widget at the same
    // address then still counts as a change.
    QPointer<QWidget> m_seen;
    QElapsedTimer m_clock;
    QStringList m_closed;
};

// The fixture's program folder and game folder, with a user's settings file and roster, and a
// second game folder to move to.
class Installation : public LoaderFixture {
public:
    // Only the game folder is written here. The settings file, the roster and the pictures exist
    // only after writeAll or a test's own writes.
    Installation() { writeGameFolder(); }

    // Both paths end in a slash. The "no game" folder is never created, so storing it as AppPath
    // always fails the path check.
    QString otherGameFolder() const { return root() + QStringLiteral("/other game/"); }
    QString missingGameFolder() const { return root() + QStringLiteral("/no game/"); }
    // The two roster files live in the program folder: one holds a line per bot, the other its
    // command line.
    QString botsPath() const { return programPath(QStringLiteral("bots.txt")); }
    QString botDataPath() const { return programPath(QStringLiteral("botdata.txt")); }

    // A second game folder, told apart by its readme.
    void writeOtherGameFolder() const
    {
        // Same layout as the fixture's game folder, then a different readme. Restart tests read
        // the readme text to tell which folder a window loaded.
        LoaderFixture::writeGameFolder(otherGameFolder());
        writeBytes(otherGameFolder() + QStringLiteral("dod/readme.txt"), "Other readme\r\nsecond line\r\n");
    }

    // Every key, as a user's file holds it after a few runs.
    Settings fullSettings() const
    {
        // Written in this order by writeSettings, and close tests compare the file byte for byte,
        // so the order matters. rank "2" is a greyed check box, Secure "1" enables the password
        // box, and DServer is spelt differently from how the close step writes it.
        return {
            {"term", "1"},
            {"AppPath", gameFolder()},
            {"AppName", "hl.exe"},
            {"AddCommands", "+sv_lan 1"},
            {"FootSteps", "0"},
            {"botdefaultskill", "3"},
            {"botskill", "5"},
            {"maxplayers", "16"},
            {"timelimit", "30"},
            {"limitteams", "0"},
            {"fraglimit", "50"},
            {"maxteamkills", "4"},
            {"respawntime", "7"},
            {"FallDamages", "Realistic"},
            {"Friendlyfire", "1"},
            {"flashlight", "0"},
            {"Autocrosshair", "0"},
            {"cutscenes", "0"},
            {"bloodmode", "2"},
            {"maxbodies", "9"},
            {"ghostmode", "3"},
            {"botsdontshoot", "0"},
            {"observer", "0"},
            {"robotmode", "0"},
            {"rank", "2"},
            {"gunmode", "0"},
            {"pistolmode", "0"},
            {"knifemode", "0"},
            {"grenademode", "0"},
            {"formsquads", "0"},
            {"botchat", "0"},
            {"learnrate", "0.5"},
            {"dangerfactor", "0.6"},
            {"scorefactor", "0.7"},
            {"cyclefreq", "0.1"},
            {"throwgrenade", "40"},
            {"maxreaction", "0.3"},
            {"minreaction", "0.2"},
            {"deathmsg", "0"},
            {"FriendlyFireMode", "0"},
            {"FirstMap", "dod_anzio"},
            {"DServer", "1"},
            {"XAddCommands", "1"},
            {"Secure", "1"},
            {"Enablelan", "0"},
            {"password", "secret"},
            {"maxbot", "12"},
            {"minbot", "4"},
        };
    }

    // Lines end in CR LF. The second line of each file is quoted because it holds a comma, and
    // start-up is expected to show it without the quotes.
    void writeRoster() const
    {
        writeBytes(botsPath(), "Allied Rifle Man John\r\n\"Axis Sniper Hans, Jr.\"\r\n");
        writeBytes(botDataPath(), "addbot 1 1 3 John\r\n\"addbot 2 3 6 Hans, Jr.\"\r\n");
    }

    // All of the above: a working installation.
    void writeAll() const
    {
        // Settings first, then the roster, then the pictures, which together make start-up show no
        // message at all.
        writeSettings(fullSettings());
        writeRoster();
        writePictures();
    }
};

// Works on a copy and drops every entry whose key matches exactly, case included. A key that is
// absent leaves the list as it was.
Settings without(Settings settings, const QString& key)
{
    settings.removeIf([&key](const auto& entry) { return entry.first == key; });
    return settings;
}

// Replaces the value of each matching entry but never adds a key. A key absent from the list stays
// absent, so the tests only call this for keys that fullSettings holds.
Settings with(Settings settings, const QString& key, const QString& value)
{
    for (auto& entry : settings) {
        if (entry.first == key)
            entry.second = value;
    }
    return settings;
}

// Returns the first match. A missing key and a key stored empty both give an empty string.
QString valueOf(const Settings& settings, const QString& key)
{
    for (const auto& [name, value] : settings) {
        if (name == key)
            return value;
    }
    return QString();
}

// Everything a start-up puts into a window, in one comparable list.
QStringList snapshot(MainWindow* window)
{
    // A fixed order of entries, so QCOMPARE of two snapshots points at the first field that
    // differs between a restarted window and a fresh one.
    const MainControls& c = window->controls();
    const RunValues& v = window->values();
    QStringList state;
    for (const KnownOptionKey& key : OptionKeyList)
        state << QLatin1String(key.readKey) + QLatin1Char('=') + shownOptionValue(*window, key);
    // Run values come after the option keys, one entry each, in a fixed order.
    state << v.settingsFilePath << v.gameFolder << v.gameDataFolder << v.executableName << v.additionalCommands
          << v.startMap;
    // The element type is spelled out, so the braced list holds const QListWidget* whatever the
    // two members' own types are.
    for (const QListWidget* list : std::initializer_list<const QListWidget*>{c.rosterList, c.installedMaps})
        state << list->objectName() + QLatin1Char(':') + itemTexts(list).join(QLatin1Char('|'));
    for (const DataListBox* list : {c.rosterDataLines, c.currentMapCycle, c.alliedNamePool, c.axisNamePool})
        state << list->objectName() + QLatin1Char(':') + list->lines().join(QLatin1Char('|'));
    // Booleans become "1" or "0" through QString::number. Picture entries record only whether the
    // pixmap is empty, not its pixels.
    state << c.botReadme->toPlainText() << c.gameReadme->toPlainText() << c.installedMaps->path()
          << c.botCountLabel->text() << c.alliedCountLabel->text() << c.axisCountLabel->text()
          << QString::number(c.passwordEdit->isEnabled()) << QString::number(c.respawnTimeEdit->isEnabled())
          << QString::number(c.classList->isEnabled()) << QString::number(c.alliedFlag->pixmap().isNull())
          << QString::number(c.startPicture->pixmap().isNull());
    return state;
}

// Drives the game path dialog: a new folder, Half-Life, OK.
void confirmPathDialog(QWidget* dialog, const QString& folder)
{
    // If the dialog is not the path dialog, QCOMPARE fails and returns from this function. The
    // clicks are then skipped and the dialog is left for the watchdog.
    QCOMPARE(dialog->objectName(), QStringLiteral("frmsetpath"));
    dialog->findChild<QLineEdit*>(QStringLiteral("txtpath"))->setText(folder);
    // Folder first, then the radio button, then OK, because OK acts on what the other two hold.
    dialog->findChild<QRadioButton*>(QStringLiteral("opthl"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
}

// Same guard as confirmPathDialog. Rejecting ends the dialog's exec() with Rejected.
void rejectDialog(QWidget* dialog, const QString& expectedName)
{
    QCOMPARE(dialog->objectName(), expectedName);
    qobject_cast<QDialog*>(dialog)->reject();
}

// Counts the chances a host has had to carry out the restart it was asked for. Its first check
// is a call queued to the host, which this delivers at once. A check that finds the moment
// unsafe arms a single-shot timer for the next; Qt keeps such a timer as a child of the event
// dispatcher and deletes it once it has fired, so each of the host's timers gone is one more
// check. Create it right after asking for the restart, and arm no timers of your own meanwhile.
class RestartChecks : public QObject {
public:
    // Takes the timer list before delivering the host's queued call, so any timer that this first
    // check arms is new and gets followed.
    explicit RestartChecks(WindowHost& host)
    {
        const QObjectList before = timers();
        // Delivers only queued meta-calls posted to the host, synchronously. That is the host's
        // first look, hence the count of 1.
        QCoreApplication::sendPostedEvents(&host, QEvent::MetaCall);
        m_count = 1;
        followTimersArmedSince(before);
    }

    int count() const { return m_count; }

private:
    // Single-shot timers that are children of the event dispatcher stand for the host's pending
    // checks.
    static QObjectList timers() { return QAbstractEventDispatcher::instance()->children(); }

    // Each timer not in before is followed. When it is destroyed, the count goes up and timers
    // armed since now are followed in turn. For example, the count is 1 after the queued call and
    // becomes 3 once two chained timers have fired and gone.
    void followTimersArmedSince(const QObjectList& before)
    {
        const QObjectList now = timers();
        for (QObject* timer : now) {
            if (!before.contains(timer))
                connect(timer, &QObject::destroyed, this, [this, now] {
                    ++m_count;
                    followTimersArmedSince(now);
                });
        }
    }

    int m_count = 0;
};

// One key of a key table as one line, every part of it spelt out.
QString describe(const KnownOptionKey& key)
{
    // Stays empty if the kind matches none of the cases, which still gives a line that differs
    // from any real kind.
    QString kind;
    switch (key.kind) {
    case OptionKind::CheckBox:
        kind = QStringLiteral("check box");
        break;
    case OptionKind::Text:
        kind = QStringLiteral("text box");
        break;
    case OptionKind::Choice:
        kind = QStringLiteral("combo box");
        break;
    }
    // All six parts go into one line, so comparing two lists of lines shows which key and which
    // part disagree.
    return QStringLiteral("read %1, write %2, %3 %4, default \"%5\", first run \"%6\"")
        .arg(QLatin1String(key.readKey), QLatin1String(key.writeKey), kind, QLatin1String(key.controlName),
             QLatin1String(key.defaultValue), QLatin1String(key.firstRunValue));
}

// The option controls' values, one "key=value" line for each key of the list.
QStringList optionValues(const MainWindow& window)
{
    // The same "key=value" lines that open a snapshot, in the order of the list.
    QStringList values;
    for (const KnownOptionKey& key : OptionKeyList)
        values << QLatin1String(key.readKey) + QLatin1Char('=') + shownOptionValue(window, key);
    return values;
}
} // namespace

// Each private slot is run as a test by Qt Test, with init before it and cleanup after it. A slot
// ending in _data supplies the rows for the test of the same name.
class StartupCloseTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startupLoadsEverything();
    void closeWritesBackWithoutChangingAByte();
    void rosterEntriesSurviveARestartWhole();
    void sectionHeaderSpellings_data();
    void sectionHeaderSpellings();
    void dserverWrittenOverDServerLeavesOneKey();
    void closeWritesTheSectionAsTheWindowSpellsIt();
    void missingKeysTakeDefaults_data();
    void missingKeysTakeDefaults();
    void optionKeyTableIsTheKnownList();
    void everyOptionKeyMissingTakesItsDefault_data();
    void everyOptionKeyMissingTakesItsDefault();
    void closeWritesEveryOptionKeyWithItsWriteSpelling();
    void emptyGamePathAsksForOne();
    void invalidGamePath_data();
    void invalidGamePath();
    void noticeGate_data();
    void noticeGate();
    void missingRosterFiles();
    void emptyRosterFiles();
    void missingReadmeStillLoadsTheRest();
    void missingReadmesAreNamedOneByOne();
    void missingFilesSayWhatTheyBelongTo();
    void badCheckBoxValuesTakeDefaults_data();
    void badCheckBoxValuesTakeDefaults();
    void missingOrBrokenPicturesStayEmpty();
    void closeAfterWrongGameFolderKeepsEverythingStored();
    void closeWithoutStartupWritesNothing();
    void restartFromPathDialogAfterFailedPathCheck();
    void restartFromPathDialogAfterEmptyPath();
    void restartReloadsEverythingFromTheFiles();
    void restartWaitsUntilTheDialogHasClosed();
    void restartFromThePathDialogOfARunningWindow();
    void closingWithoutRestartEndsTheRun();

private:
    // Starts a window without a host, so any restart it asks for is never carried out. The caller
    // owns the window.
    std::unique_ptr<MainWindow> loadedWindow();

    // Both are rebuilt for every test by init and released by cleanup.
    std::unique_ptr<Installation> m_installation;
    std::unique_ptr<ModalWatchdog> m_watchdog;
};

void StartupCloseTest::init()
{
    // The installation comes first, so the watchdog starts polling only once the files are in
    // place.
    m_installation = std::make_unique<Installation>();
    m_watchdog = std::make_unique<ModalWatchdog>();
}

void StartupCloseTest::cleanup()
{
    // The names are copied before the watchdog is released. Both are released before the check, so
    // a failing check still frees the folders and stops the polling.
    const QStringList unexpected = m_watchdog->closed();
    m_watchdog.reset();
    m_installation.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected dialogs: ") + unexpected.join(u',')));
}

std::unique_ptr<MainWindow> StartupCloseTest::loadedWindow()
{
    // Uses the fixture's fake services, so messages are recorded instead of shown.
    auto window = makeMainWindow(m_installation->fakes.services, m_installation->programFolder());
    window->startUp();
    return window;
}

void StartupCloseTest::startupLoadsEverything()
{
    m_installation->writeAll();
    const auto window = loadedWindow();
    const MainControls& c = window->controls();
    const RunValues& v = window->values();

    // A complete installation must start without a single message box.
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList());
    const Settings stored = m_installation->fullSettings();
    for (const KnownOptionKey& key : OptionKeyList)
        QCOMPARE(shownOptionValue(*window, key), valueOf(stored, QLatin1String(key.readKey)));
    QCOMPARE(c.maxPlayersEdit->text(), QStringLiteral("16"));
    // Check boxes take three states, and the stored "2" shows as partly checked.
    QCOMPARE(c.rankCheck->checkState(), Qt::PartiallyChecked);
    QCOMPARE(c.footstepsCheck->checkState(), Qt::Unchecked);
    QCOMPARE(c.fallDamageBox->currentText(), QStringLiteral("Realistic"));
    // The fall damage box holds two items, and the stored text matches the second.
    QCOMPARE(c.fallDamageBox->count(), 2);
    QCOMPARE(c.fallDamageBox->itemText(1), QStringLiteral("Realistic"));
    QCOMPARE(c.bloodModeBox->count(), 4);
    QCOMPARE(c.ghostModeBox->itemText(3), QStringLiteral("3"));
    QVERIFY(c.passwordEdit->isEnabled()); // Secure is stored ticked
    QVERIFY(!c.respawnTimeEdit->isEnabled());
    QVERIFY(!c.classList->isEnabled());

    // The window builds its paths with backslashes. The game data folder is the game folder plus
    // "dod\".
    QCOMPARE(v.settingsFilePath, m_installation->programFolder() + QStringLiteral("\\zorvobotloader.ini"));
    QCOMPARE(v.gameFolder, m_installation->gameFolder());
    QCOMPARE(v.gameDataFolder, m_installation->gameFolder() + QStringLiteral("dod\\"));
    QCOMPARE(v.executableName, QStringLiteral("hl.exe"));
    QCOMPARE(v.additionalCommands, QStringLiteral("+sv_lan 1"));
    QCOMPARE(v.startMap, QStringLiteral("dod_anzio"));

    QCOMPARE(c.installedMaps->path(), m_installation->gameFolder() + QStringLiteral("dod\\maps\\"));
    // The installed maps list shows file names with their extension, while the map cycle holds
    // names without it.
    QCOMPARE(itemTexts(c.installedMaps), (QStringList{"dod_anzio.bsp", "dod_avalanche.bsp"}));
    QCOMPARE(c.currentMapCycle->lines(), (QStringList{"dod_anzio", "dod_avalanche"}));
    QCOMPARE(itemTexts(c.rosterList), (QStringList{"Allied Rifle Man John", "Axis Sniper Hans, Jr."}));
    QCOMPARE(c.rosterDataLines->lines(), (QStringList{"addbot 1 1 3 John", "addbot 2 3 6 Hans, Jr."}));
    QCOMPARE(c.gameReadme->toPlainText(), QStringLiteral("Day of Defeat readme\nsecond line"));
    QCOMPARE(c.botReadme->toPlainText(), QStringLiteral("ZuravAre readme"));
    QCOMPARE(c.alliedNamePool->lines(), (QStringList{"John", "Bill", "Joe"}));
    QCOMPARE(c.axisNamePool->lines(), (QStringList{"Hans", "Fritz"}));
    // One bot per side in the roster gives 2 in total and 1 on each side.
    QCOMPARE(c.botCountLabel->text(), QStringLiteral("2"));
    QCOMPARE(c.alliedCountLabel->text(), QStringLiteral("1"));
    QCOMPARE(c.axisCountLabel->text(), QStringLiteral("1"));
    for (QLabel* picture : {c.axisFlag, c.alliedFlag, c.startPicture})
        QVERIFY2(!picture->pixmap().isNull(), qPrintable(picture->objectName()));
}

void StartupCloseTest::closeWritesBackWithoutChangingAByte()
{
    m_installation->writeAll();
    // Read before start-up, so the comparison after close shows that a load followed by a save
    // reproduces every byte, line endings and key order included.
    const QByteArray settings = readBytes(m_installation->settingsPath());
    const QByteArray bots = readBytes(m_installation->botsPath());
    const QByteArray botData = readBytes(m_installation->botDataPath());

    auto window = loadedWindow();
    // close returns true, so the window accepted the close event.
    QVERIFY(window->close());
    QCOMPARE(readBytes(m_installation->settingsPath()), settings);
    QCOMPARE(readBytes(m_installation->botsPath()), bots);
    QCOMPARE(readBytes(m_installation->botDataPath()), botData);
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList());

    // Changed controls are what the next start-up finds.
    window = loadedWindow();
    window->controls().maxPlayersEdit->setText(QStringLiteral("24"));
    // Stored as 1 in fullSettings, so a value of 0 after the restart can only have come from the
    // close.
    window->controls().friendlyFireCheck->setValue(0);
    // Text typed into the editable box that is not one of its items must also survive a close and
    // a start-up.
    window->controls().ghostModeBox->setEditText(QStringLiteral("typed"));
    window->close();
    const auto next = loadedWindow();
    QCOMPARE(next->controls().maxPlayersEdit->text(), QStringLiteral("24"));
    QCOMPARE(next->controls().friendlyFireCheck->value(), 0);
    QCOMPARE(next->controls().ghostModeBox->currentText(), QStringLiteral("typed"));
}

void StartupCloseTest::rosterEntriesSurviveARestartWhole()
{
    m_installation->writeAll();
    auto window = loadedWindow();
    // Entries with blanks at both ends and with a comma must come back unchanged, so writing and
    // reading quote what needs quoting and trim nothing.
    const QStringList entries{QStringLiteral(" edge blanks "), QStringLiteral("Smith, John"), QStringLiteral("plain")};
    window->controls().rosterList->clear();
    window->controls().rosterList->addItems(entries);
    window->controls().rosterDataLines->clear();
    window->controls().rosterDataLines->appendLines(entries);
    window->close();

    const auto next = loadedWindow();
    QCOMPARE(itemTexts(next->controls().rosterList), entries);
    QCOMPARE(next->controls().rosterDataLines->lines(), entries);
    // Three entries give a count of 3, recomputed from the reloaded roster.
    QCOMPARE(next->controls().botCountLabel->text(), QStringLiteral("3"));
}

void StartupCloseTest::sectionHeaderSpellings_data()
{
    // Two spellings of the section header that differ only in case. Both must be read.
    QTest::addColumn<QString>("section");
    QTest::newRow("Zuravare") << "Zuravare";
    QTest::newRow("ZuravAre") << "ZuravAre";
}

void StartupCloseTest::sectionHeaderSpellings()
{
    QFETCH(QString, section);
    m_installation->writeAll();
    // Rewrites the file with the row's header spelling, so start-up must find the keys whatever
    // the header's case.
    m_installation->writeSettings(m_installation->fullSettings(), section);
    const QByteArray before = readBytes(m_installation->settingsPath());

    auto window = loadedWindow();
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList());
    for (const KnownOptionKey& key : OptionKeyList)
        QCOMPARE(shownOptionValue(*window, key), valueOf(m_installation->fullSettings(), QLatin1String(key.readKey)));
    window->close();
    // The close wrote into the one section there is.
    QCOMPARE(readBytes(m_installation->settingsPath()), before);
}

// A settings file that went away while the window ran comes back from the close step, its section
// spelled as the window writes it, every option key in it in the order of the list.
void StartupCloseTest::closeWritesTheSectionAsTheWindowSpellsIt()
{
    // The file is removed only after start-up, so the window holds every value when it closes.
    m_installation->writeAll();
    auto window = loadedWindow();
    QVERIFY(QFile::remove(m_installation->settingsPath()));
    window->close();

    // Only the header and the option keys come back, because the keys the file held before, such
    // as the game path, are gone with it.
    QStringList expected{QStringLiteral("[ZuravAre]")};
    for (const KnownOptionKey& key : OptionKeyList)
        expected << QLatin1String(key.writeKey) + QLatin1Char('=') + shownOptionValue(*window, key);
    // Every line ends in CR LF, so splitting leaves one empty string after the last line, which is
    // the QString() appended to expected.
    QCOMPARE(QString::fromLatin1(readBytes(m_installation->settingsPath())).split(QStringLiteral("\r\n")),
             expected << QString());
}

// The file stores DServer, and the close step writes the key with its own spelling. The
// case-insensitive match finds both spellings, so a count of 1 shows the write replaced the key
// instead of adding a second line.
void StartupCloseTest::dserverWrittenOverDServerLeavesOneKey()
{
    m_installation->writeAll();
    auto window = loadedWindow();
    QCOMPARE(window->controls().dedicatedServerCheck->value(), 1);
    window->controls().dedicatedServerCheck->setValue(0);
    window->close();

    const QStringList lines =
        QString::fromLatin1(readBytes(m_installation->settingsPath())).split(QStringLiteral("\r\n"));
    const QStringList dserverLines =
        lines.filter(QRegularExpression(QStringLiteral("^dserver\\s*="), QRegularExpression::CaseInsensitiveOption));
    QCOMPARE(dserverLines.size(), 1);
    QVERIFY(dserverLines.first().endsWith(QLatin1String("=0")));
    // A new start-up reads back the 0 that the close wrote.
    QCOMPARE(loadedWindow()->controls().dedicatedServerCheck->value(), 0);
}

void StartupCloseTest::missingKeysTakeDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");

    // Text boxes missing their key stay empty, while maxplayers falls back to "1".
    QTest::newRow("password") << "password"
                              << "txtpassword"
                              << "";
    QTest::newRow("maxbot") << "maxbot"
                            << "txtmaxbots"
                            << "";
    QTest::newRow("minbot") << "minbot"
                            << "txtminbots"
                            << "";
    QTest::newRow("maxplayers") << "maxplayers"
                                << "txtmaxplayers"
                                << "1";
    // Check boxes compare through their numeric value. FallDamages compares through the combo's
    // current text.
    QTest::newRow("Friendlyfire") << "Friendlyfire"
                                  << "chkff"
                                  << "0";
    QTest::newRow("FootSteps") << "FootSteps"
                               << "chkfootsteps"
                               << "1";
    QTest::newRow("FallDamages") << "FallDamages"
                                 << "cbofall"
                                 << "1";
}

void StartupCloseTest::missingKeysTakeDefaults()
{
    QFETCH(QString, key);
    QFETCH(QString, control);
    QFETCH(QString, expected);

    m_installation->writeAll();
    m_installation->writeSettings(without(m_installation->fullSettings(), key));
    const auto window = loadedWindow();
    // Found by object name. The widget type decides how its value is read, and anything that is
    // neither a check box nor a line edit is taken as a combo box.
    QWidget* widget = window->findChild<QWidget*>(control);
    if (auto* box = qobject_cast<ClassicCheckBox*>(widget))
        QCOMPARE(QString::number(box->value()), expected);
    else if (auto* text = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(text->text(), expected);
    else
        QCOMPARE(qobject_cast<QComboBox*>(widget)->currentText(), expected);
    // A missing key is silently defaulted and never reported.
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList());
}

// The program's key table holds exactly the keys of the list, each spelt as there, in its order.
void StartupCloseTest::optionKeyTableIsTheKnownList()
{
    // Built without startUp, because only its controls' object names are needed.
    MainWindow window(m_installation->fakes.services, m_installation->programFolder());
    QStringList table;
    for (std::size_t i = 0; i < OptionKeys.size(); ++i) {
        const OptionKey& key = OptionKeys[i];
        // The byte array is kept in a local so the pointer from constData stays valid while
        // describe reads it.
        const QByteArray controlName = optionControl(window.controls(), i)->objectName().toLatin1();
        // A null firstRunValue in the program's table stands for the default, so it is replaced
        // before comparing with the list, which spells out both values.
        table << describe({key.readKey, key.writeKey, controlName.constData(), key.kind, key.defaultValue,
                           key.firstRunValue ? key.firstRunValue : key.defaultValue});
    }
    QStringList known;
    for (const KnownOptionKey& key : OptionKeyList)
        known << describe(key);
    QCOMPARE(table, known);
}

void StartupCloseTest::everyOptionKeyMissingTakesItsDefault_data()
{
    QTest::addColumn<bool>("fileExists");
    // A file holding only non-option keys. A file that is absent counts as a first run and shows
    // the notice.
    QTest::newRow("file without option keys") << true;
    QTest::newRow("no settings file: a first run") << false;
}

void StartupCloseTest::everyOptionKeyMissingTakesItsDefault()
{
    QFETCH(bool, fileExists);
    m_installation->writeRoster();
    // Each pointer is filled in by whenModalShown, and the flag it points to is read after
    // start-up. pathDialogShown stays null if the notice's handler never got far enough to set it.
    std::shared_ptr<bool> noticeShown;
    std::shared_ptr<bool> pathDialogShown;
    if (fileExists) {
        m_installation->writeSettings(
            {{"term", "1"}, {"AppPath", m_installation->gameFolder()}, {"AppName", "hl.exe"}});
    } else {
        // Without a file the notice comes first, and the path dialog once the keys are read.
        noticeShown = whenModalShown([&pathDialogShown](QWidget* notice) {
            QCOMPARE(notice->objectName(), QStringLiteral("frmFYI"));
            // Registered before Command1 is clicked, so the handler is in place when start-up goes
            // on and opens the path dialog.
            pathDialogShown =
                whenModalShown([](QWidget* dialog) { rejectDialog(dialog, QStringLiteral("frmsetpath")); });
            notice->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
    }
    const auto window = loadedWindow();
    if (!fileExists) {
        QVERIFY(*noticeShown);
        // The null check comes first, because the pointer exists only if the notice's handler ran.
        QVERIFY(pathDialogShown && *pathDialogShown);
    }

    // A file that exists but lacks a key gives the usual default; a first run, without any file,
    // gives the first run's values.
    QStringList defaults;
    for (const KnownOptionKey& key : OptionKeyList)
        defaults << QLatin1String(key.readKey) + QLatin1Char('=') +
                        QLatin1String(fileExists ? key.defaultValue : key.firstRunValue);
    QCOMPARE(optionValues(*window), defaults);
}

// The close step writes every option key, spelt as its writer spells it, after the keys the file
// held, in the order of the list. Each control holds a value of its own, so that a key written
// from another key's control shows.
void StartupCloseTest::closeWritesEveryOptionKeyWithItsWriteSpelling()
{
    // The file holds no option key, so everything the close writes for the option keys follows the
    // three stored keys.
    m_installation->writeRoster();
    const Settings stored{{"term", "1"}, {"AppPath", m_installation->gameFolder()}, {"AppName", "hl.exe"}};
    m_installation->writeSettings(stored);
    const auto window = loadedWindow();

    // The header is spelt as the fixture wrote it, because the close writes into the section that
    // is there.
    QByteArray expected = "[Zuravare]\r\n";
    for (const auto& [key, value] : stored)
        expected += key.toLatin1() + '=' + value.toLatin1() + "\r\n";
    int position = 0;
    for (const KnownOptionKey& key : OptionKeyList) {
        QWidget* control = window->findChild<QWidget*>(QLatin1String(key.controlName));
        QVERIFY2(control, key.controlName);
        QString value;
        switch (key.kind) {
        case OptionKind::CheckBox:
            // Check boxes cycle through 0, 1 and 2 by position, and text and combo boxes carry
            // their position. For example, the fifth key is set to 1 as a check box, or to "text
            // 4" as a text box.
            value = QString::number(position % 3);
            qobject_cast<ClassicCheckBox*>(control)->setValue(position % 3);
            break;
        case OptionKind::Text:
            value = QStringLiteral("text %1").arg(position);
            qobject_cast<QLineEdit*>(control)->setText(value);
            break;
        case OptionKind::Choice:
            value = QStringLiteral("choice %1").arg(position);
            qobject_cast<QComboBox*>(control)->setEditText(value);
            break;
        }
        // The write spelling, not the read spelling, is expected on every line.
        expected += QByteArray(key.writeKey) + '=' + value.toLatin1() + "\r\n";
        ++position;
    }
    window->close();

    // Compared line by line, so a failure names the first differing line instead of two long byte
    // arrays.
    const auto lines = [](const QByteArray& file) { return QString::fromLatin1(file).split(QStringLiteral("\r\n")); };
    QCOMPARE(lines(readBytes(m_installation->settingsPath())), lines(expected));
}

void StartupCloseTest::emptyGamePathAsksForOne()
{
    m_installation->writeAll();
    m_installation->writeSettings(with(m_installation->fullSettings(), QStringLiteral("AppPath"), QString()));
    QStringList messagesBeforeDialog;
    // Runs inside start-up while the path dialog is open, so the messages captured here are the
    // ones shown before the dialog.
    const auto dialogShown = whenModalShown([&](QWidget* dialog) {
        messagesBeforeDialog = m_installation->fakes.messages.texts();
        rejectDialog(dialog, QStringLiteral("frmsetpath"));
    });
    const auto window = loadedWindow();
    QVERIFY(*dialogShown);

    // Exactly one message, and an informational one, before the dialog opens for an empty path.
    QCOMPARE(messagesBeforeDialog, QStringList{QStringLiteral("You must set your Path")});
    const Message& first = m_installation->fakes.messages.shown().first();
    QCOMPARE(first.icon, MessageIcon::Information);
    QCOMPARE(first.title, QStringLiteral("RirezEde Rudeve"));
    // An empty path is not also reported as an invalid one.
    QVERIFY(!m_installation->fakes.messages.texts().contains(QStringLiteral("Enter Valid Path")));
    // The start-up went on after the dialog: the stored (empty) game folder and the roster.
    QCOMPARE(window->values().gameFolder, QString());
    QCOMPARE(window->values().executableName, QStringLiteral("hl.exe"));
    QCOMPARE(window->controls().rosterList->count(), 2);
    QCOMPARE(window->controls().botCountLabel->text(), QStringLiteral("2"));
}

void StartupCloseTest::invalidGamePath_data()
{
    QTest::addColumn<bool>("keyStored");
    // Either no AppPath key at all, or AppPath pointing at a folder that was never created.
    QTest::newRow("key missing") << false;
    QTest::newRow("folder without maps") << true;
}

void StartupCloseTest::invalidGamePath()
{
    QFETCH(bool, keyStored);
    m_installation->writeAll();
    // Both rows end at the same path dialog.
    const Settings settings =
        keyStored ? with(m_installation->fullSettings(), QStringLiteral("AppPath"), m_installation->missingGameFolder())
                  : without(m_installation->fullSettings(), QStringLiteral("AppPath"));
    m_installation->writeSettings(settings);

    QList<Message> messagesBeforeDialog;
    const auto dialogShown = whenModalShown([&](QWidget* dialog) {
        messagesBeforeDialog = m_installation->fakes.messages.shown();
        rejectDialog(dialog, QStringLiteral("frmsetpath"));
    });
    const auto window = loadedWindow();
    QVERIFY(*dialogShown);

    QCOMPARE(messagesBeforeDialog.size(), 1);
    // An invalid path gives this text with no icon and the same title as the empty-path message.
    QCOMPARE(messagesBeforeDialog.first().text, QStringLiteral("Enter Valid Path"));
    QCOMPARE(messagesBeforeDialog.first().icon, MessageIcon::None);
    QCOMPARE(messagesBeforeDialog.first().title, QStringLiteral("RirezEde Rudeve"));
    // The game files are not read at all, so no missing-file box appears for them.
    QVERIFY(!m_installation->fakes.messages.texts().contains(FileNotFound));

    // The game files were skipped; the option keys and the roster were loaded all the same.
    const MainControls& c = window->controls();
    // After a rejected dialog the window keeps no game folder, though the settings file still
    // names one in the stored row.
    QCOMPARE(window->values().gameFolder, QString());
    QCOMPARE(c.gameReadme->toPlainText(), QString());
    QCOMPARE(c.currentMapCycle->count(), 0);
    QCOMPARE(c.alliedNamePool->count(), 0);
    QCOMPARE(c.minBotsEdit->text(), QStringLiteral("4"));
    QCOMPARE(c.rosterList->count(), 2);
    QCOMPARE(c.botCountLabel->text(), QStringLiteral("2"));
    QCOMPARE(c.axisCountLabel->text(), QStringLiteral("1"));
}

void StartupCloseTest::noticeGate_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("shown");

    // Only a stored "1" skips the notice. "0", no key, an empty value and a non-number all show
    // it.
    QTest::newRow("confirmed") << true << "1" << false;
    QTest::newRow("not confirmed") << true << "0" << true;
    QTest::newRow("missing") << false << "" << true;
    QTest::newRow("empty") << true << "" << true;
    QTest::newRow("not a number") << true << "yes" << true;
}

void StartupCloseTest::noticeGate()
{
    QFETCH(bool, stored);
    QFETCH(QString, term);
    QFETCH(bool, shown);

    m_installation->writeAll();
    const QString key = QStringLiteral("term");
    m_installation->writeSettings(stored ? with(m_installation->fullSettings(), key, term)
                                         : without(m_installation->fullSettings(), key));

    // A host is used here rather than a bare window, so the window's visibility while the notice
    // is open can be observed.
    WindowHost host(m_installation->fakes.services, m_installation->programFolder());
    // Starts at true, so the check after start-up passes only if the handler ran and saw the
    // window hidden.
    bool windowVisibleDuringNotice = true;
    std::shared_ptr<bool> noticeShown;
    if (shown) {
        noticeShown = whenModalShown([&](QWidget* notice) {
            QCOMPARE(notice->objectName(), QStringLiteral("frmFYI"));
            windowVisibleDuringNotice = host.window()->isVisible();
            notice->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
    }
    host.start();
    QVERIFY(host.window()->isVisible());
    if (shown) {
        QVERIFY(*noticeShown);
        QVERIFY(!windowVisibleDuringNotice);
    }
    // Checked here as well as in cleanup, so a dialog the watchdog had to close fails this row by
    // name.
    QCOMPARE(m_watchdog->closed(), QStringList());
    // The notice changes nothing about loading: the stored 16 still reaches the window.
    QCOMPARE(host.window()->controls().maxPlayersEdit->text(), QStringLiteral("16"));
}

void StartupCloseTest::missingRosterFiles()
{
    m_installation->writeAll();
    QFile::remove(m_installation->botsPath());
    QFile::remove(m_installation->botDataPath());
    const auto window = loadedWindow();

    // One box per roster file, in the order the start-up reads them.
    QCOMPARE(m_installation->fakes.messages.texts(), (QStringList{FileNotFound, FileNotFound}));
    QCOMPARE(m_installation->fakes.messages.shown().first().title, QStringLiteral("Error"));
    // The bot list's file comes first, then the command file, each with its path, reason and note.
    QCOMPARE(m_installation->fakes.messages.details(),
             (QStringList{missingFile(m_installation->botsPath()) + RosterNote,
                          missingFile(m_installation->botDataPath()) + RosterNote}));
    QCOMPARE(window->controls().rosterList->count(), 0);
    QCOMPARE(window->controls().botCountLabel->text(), QStringLiteral("0"));
    QCOMPARE(window->controls().alliedCountLabel->text(), QStringLiteral("0"));
}

void StartupCloseTest::emptyRosterFiles()
{
    m_installation->writeAll();
    // An empty file is not a missing file: no box appears and the roster is simply empty.
    writeBytes(m_installation->botsPath(), "");
    writeBytes(m_installation->botDataPath(), "");
    const auto window = loadedWindow();
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList());
    QCOMPARE(window->controls().rosterList->count(), 0);
    QCOMPARE(window->controls().botCountLabel->text(), QStringLiteral("0"));
}

void StartupCloseTest::missingReadmeStillLoadsTheRest()
{
    m_installation->writeAll();
    // Only the game readme goes. The add-on readme, the name pools and the roster must still load.
    QFile::remove(m_installation->gameFolder() + QStringLiteral("dod/readme.txt"));
    const auto window = loadedWindow();
    const MainControls& c = window->controls();

    QCOMPARE(m_installation->fakes.messages.texts(), QStringList{FileNotFound});
    QCOMPARE(c.gameReadme->toPlainText(), QString());
    QCOMPARE(c.botReadme->toPlainText(), QStringLiteral("ZuravAre readme"));
    QCOMPARE(c.alliedNamePool->count(), 3);
    QCOMPARE(c.axisNamePool->count(), 2);
    QCOMPARE(c.botCountLabel->text(), QStringLiteral("2"));
}

// A game folder without either readme: two boxes alike but for the file each one names.
void StartupCloseTest::missingReadmesAreNamedOneByOne()
{
    m_installation->writeAll();
    // Both readmes are removed through the fixture's game path, and QVERIFY makes sure each one
    // existed first.
    const QString gameReadme = m_installation->gamePath(QStringLiteral("dod/readme.txt"));
    const QString botReadme = m_installation->gamePath(QStringLiteral("dod/zuravare/zorvobotreadme.txt"));
    QVERIFY(QFile::remove(gameReadme));
    QVERIFY(QFile::remove(botReadme));
    const auto window = loadedWindow();
    const MainControls& c = window->controls();

    QCOMPARE(m_installation->fakes.messages.texts(), (QStringList{FileNotFound, FileNotFound}));
    // Every box has the same title, no icon and only an OK button. Only the details tell the boxes
    // apart.
    for (const Message& message : m_installation->fakes.messages.shown()) {
        QCOMPARE(message.title, QStringLiteral("Error"));
        QCOMPARE(message.icon, MessageIcon::None);
        QCOMPARE(message.buttons, MessageButtons::Ok);
    }
    QCOMPARE(m_installation->fakes.messages.details(),
             (QStringList{missingFile(gameReadme) + GameNote, missingFile(botReadme) + AddOnNote}));
    QCOMPARE(c.gameReadme->toPlainText(), QString());
    QCOMPARE(c.botReadme->toPlainText(), QString());
    QCOMPARE(c.alliedNamePool->count(), 3);
    QCOMPARE(c.botCountLabel->text(), QStringLiteral("2"));
}

// A game folder with the game's maps and nothing else, on a first start with no roster: a box for
// every missing file, each saying under its path and reason what the file is and what to do.
void StartupCloseTest::missingFilesSayWhatTheyBelongTo()
{
    m_installation->writeAll();
    // The maps stay, so the path check passes and every later file is tried and reported.
    for (const char* file : {"dod/mapcycle.txt", "dod/readme.txt"})
        QVERIFY(QFile::remove(m_installation->gamePath(QLatin1String(file))));
    // Removing the whole add-on folder turns the reason for its three files into the
    // missing-folder one.
    QVERIFY(QDir(m_installation->gamePath(QStringLiteral("dod/zuravare"))).removeRecursively());
    QVERIFY(QFile::remove(m_installation->botsPath()));
    QVERIFY(QFile::remove(m_installation->botDataPath()));
    const auto window = loadedWindow();

    const auto game = [this](const char* file) { return missingFile(m_installation->gamePath(QLatin1String(file))); };
    const QString mapCycleNote = QStringLiteral("\nThe map cycle editor (Configure, Map Cycle Editor) creates it.");
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList(7, FileNotFound));
    // The order of the details is the order of reading: map cycle, the two roster files, the game
    // readme, then the add-on's readme and its two name pools.
    QCOMPARE(m_installation->fakes.messages.details(),
             (QStringList{game("dod/mapcycle.txt") + mapCycleNote, missingFile(m_installation->botsPath()) + RosterNote,
                          missingFile(m_installation->botDataPath()) + RosterNote, game("dod/readme.txt") + GameNote,
                          game("dod/zuravare/zorvobotreadme.txt") + AddOnNote,
                          game("dod/zuravare/allied_names.txt") + AddOnNote,
                          game("dod/zuravare/axis_names.txt") + AddOnNote}));
}

void StartupCloseTest::badCheckBoxValuesTakeDefaults_data()
{
    // The same stored string goes into both keys, so each row checks two check boxes with
    // different defaults.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("footSteps"); // default 1
    QTest::addColumn<int>("secure");    // default 0

    // Values are read as numbers, and halves round to even. A result outside 0 to 2, or anything
    // that is not wholly a number, gives the default. For example, "1.5" becomes 2 and is kept,
    // "0.5" becomes 0, and "7" falls back to 1 and 0.
    QTest::newRow("empty") << "" << 1 << 0;
    QTest::newRow("not a number") << "on" << 1 << 0;
    QTest::newRow("number with more after it") << "1x" << 1 << 0;
    QTest::newRow("out of range") << "7" << 1 << 0;
    QTest::newRow("negative") << "-1" << 1 << 0;
    QTest::newRow("huge") << "1e300" << 1 << 0;
    QTest::newRow("greyed") << "2" << 2 << 2;
    QTest::newRow("rounds to even") << "0.5" << 0 << 0;
    QTest::newRow("rounds up") << "1.5" << 2 << 2;
}

// A stored state the check box cannot show gives it its default, and the start-up goes on.
void StartupCloseTest::badCheckBoxValuesTakeDefaults()
{
    QFETCH(QString, stored);
    QFETCH(int, footSteps);
    QFETCH(int, secure);

    m_installation->writeAll();
    Settings settings = with(m_installation->fullSettings(), QStringLiteral("FootSteps"), stored);
    m_installation->writeSettings(with(settings, QStringLiteral("Secure"), stored));
    const auto window = loadedWindow();
    const MainControls& c = window->controls();

    QCOMPARE(c.footstepsCheck->value(), footSteps);
    QCOMPARE(c.secureServerCheck->value(), secure);
    // The password box is enabled only for a secure value of exactly 1, so a greyed 2 leaves it
    // disabled.
    QCOMPARE(c.passwordEdit->isEnabled(), secure == 1);
    // The other keys, the game files and the roster load as usual, and no box appears.
    QCOMPARE(c.defaultSkillEdit->text(), QStringLiteral("3"));
    QCOMPARE(c.minBotsEdit->text(), QStringLiteral("4"));
    QCOMPARE(c.gameReadme->toPlainText(), QStringLiteral("Day of Defeat readme\nsecond line"));
    QCOMPARE(c.botCountLabel->text(), QStringLiteral("2"));
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList());
}

void StartupCloseTest::missingOrBrokenPicturesStayEmpty()
{
    m_installation->writeAll();
    // One flag is missing and the other is not an image. Both must leave an empty label without a
    // message.
    QFile::remove(m_installation->programFolder() + QStringLiteral("/axisflag.jpg"));
    writeBytes(m_installation->programFolder() + QStringLiteral("/alliedflag.jpg"), "not a picture");
    const auto window = loadedWindow();
    const MainControls& c = window->controls();

    QVERIFY(c.axisFlag->pixmap().isNull());
    QVERIFY(c.alliedFlag->pixmap().isNull());
    // The start picture is untouched, so one bad picture does not stop the others.
    QVERIFY(!c.startPicture->pixmap().isNull());
    QCOMPARE(c.maxPlayersEdit->text(), QStringLiteral("16"));
    QCOMPARE(c.botCountLabel->text(), QStringLiteral("2"));
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList());
}

void StartupCloseTest::closeAfterWrongGameFolderKeepsEverythingStored()
{
    m_installation->writeAll();
    // Stored AppPath points at a folder that does not exist, and the dialog is rejected.
    m_installation->writeSettings(
        with(m_installation->fullSettings(), QStringLiteral("AppPath"), m_installation->missingGameFolder()));
    const QByteArray settings = readBytes(m_installation->settingsPath());
    const QByteArray bots = readBytes(m_installation->botsPath());
    const QByteArray botData = readBytes(m_installation->botDataPath());

    const auto dialogShown =
        whenModalShown([](QWidget* dialog) { rejectDialog(dialog, QStringLiteral("frmsetpath")); });
    auto window = loadedWindow();
    QVERIFY(*dialogShown);
    window->close();

    // The close must keep every file byte for byte, including the stored path, even though the
    // window holds an empty game folder.
    QCOMPARE(readBytes(m_installation->settingsPath()), settings);
    QCOMPARE(readBytes(m_installation->botsPath()), bots);
    QCOMPARE(readBytes(m_installation->botDataPath()), botData);
}

void StartupCloseTest::closeWithoutStartupWritesNothing()
{
    // Never started up, so the window has read nothing and must write nothing.
    const std::unique_ptr<MainWindow> window =
        makeMainWindow(m_installation->fakes.services, m_installation->programFolder());
    window->close();
    // Installation writes its game folder outside the program folder, so the program folder is
    // still empty here.
    QVERIFY(QDir(m_installation->programFolder()).isEmpty());
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList());
}

// "Enter Valid Path", then a good folder and OK: the window starts afresh from the new path.
void StartupCloseTest::restartFromPathDialogAfterFailedPathCheck()
{
    m_installation->writeAll();
    m_installation->writeSettings(
        with(m_installation->fullSettings(), QStringLiteral("AppPath"), m_installation->missingGameFolder()));
    const QByteArray bots = readBytes(m_installation->botsPath());

    WindowHost host(m_installation->fakes.services, m_installation->programFolder());
    // Guarded, so the first window's deletion on restart shows as null instead of a dangling
    // pointer.
    QPointer<MainWindow> first;
    const auto dialogShown = whenModalShown([&](QWidget* dialog) {
        // Taken while the path dialog is open, so it is the window the start-up is running in.
        first = host.window();
        confirmPathDialog(dialog, m_installation->gameFolder());
    });
    host.start();
    QVERIFY(*dialogShown);

    // The window that showed the dialog is gone. The host holds a new one, started from the
    // confirmed folder.
    QVERIFY(first.isNull());
    MainWindow* window = host.window();
    QVERIFY(window->isVisible());
    QCOMPARE(window->values().gameFolder, m_installation->gameFolder());
    QCOMPARE(window->values().executableName, QStringLiteral("hl.exe"));
    QCOMPARE(window->controls().gameReadme->toPlainText(), QStringLiteral("Day of Defeat readme\nsecond line"));
    QCOMPARE(window->controls().rosterList->count(), 2);
    // The first window never loaded the roster, so the restart must not rewrite the bot list's
    // file.
    QCOMPARE(readBytes(m_installation->botsPath()), bots);
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList{QStringLiteral("Enter Valid Path")});

    // Built after the restart, so it reads the files as the restart left them. An equal snapshot
    // shows that nothing of the first window carried over.
    const std::unique_ptr<MainWindow> freshWindow =
        makeMainWindow(m_installation->fakes.services, m_installation->programFolder());

    MainWindow& fresh = *freshWindow;
    fresh.startUp();
    QCOMPARE(snapshot(window), snapshot(&fresh));
}

// "You must set your Path" comes before the roster is loaded: the restart must not save the
// roster that the first window never loaded.
void StartupCloseTest::restartFromPathDialogAfterEmptyPath()
{
    m_installation->writeAll();
    // An empty AppPath stops the start-up before the roster, as the comment above says.
    m_installation->writeSettings(with(m_installation->fullSettings(), QStringLiteral("AppPath"), QString()));
    const QByteArray bots = readBytes(m_installation->botsPath());
    const QByteArray botData = readBytes(m_installation->botDataPath());

    WindowHost host(m_installation->fakes.services, m_installation->programFolder());
    const auto dialogShown =
        whenModalShown([&](QWidget* dialog) { confirmPathDialog(dialog, m_installation->gameFolder()); });
    host.start();
    QVERIFY(*dialogShown);

    // Both roster files keep their bytes across the restart.
    QCOMPARE(readBytes(m_installation->botsPath()), bots);
    QCOMPARE(readBytes(m_installation->botDataPath()), botData);
    MainWindow* window = host.window();
    QCOMPARE(window->controls().rosterList->count(), 2);
    QCOMPARE(window->values().gameFolder, m_installation->gameFolder());
    // Only the empty-path message appears. The folder confirmed in the dialog passes the path
    // check after the restart.
    QCOMPARE(m_installation->fakes.messages.texts(), QStringList{QStringLiteral("You must set your Path")});

    const std::unique_ptr<MainWindow> freshWindow =
        makeMainWindow(m_installation->fakes.services, m_installation->programFolder());

    MainWindow& fresh = *freshWindow;
    fresh.startUp();
    QCOMPARE(snapshot(window), snapshot(&fresh));
}

void StartupCloseTest::restartReloadsEverythingFromTheFiles()
{
    m_installation->writeAll();
    m_installation->writeOtherGameFolder();
    WindowHost host(m_installation->fakes.services, m_installation->programFolder());
    host.start();
    // Guarded, so its deletion during the restart can be waited for.
    QPointer<MainWindow> first = host.window();

    // What the window holds is saved by its close; what the files hold is read by its successor.
    first->controls().maxPlayersEdit->setText(QStringLiteral("24"));
    first->controls().rosterList->addItem(QStringLiteral("Allied Sniper Joe"));
    first->controls().rosterDataLines->appendLines({QStringLiteral("addbot 1 3 4 Joe")});
    Settings moved = with(m_installation->fullSettings(), QStringLiteral("AppPath"), m_installation->otherGameFolder());
    // Written behind the window's back. After the restart the window shows max players 24 together
    // with the new folder and executable, so the close writes the option keys from the controls
    // while AppPath and AppName are kept as the file holds them.
    m_installation->writeSettings(with(moved, QStringLiteral("AppName"), QStringLiteral("cstrike.exe")));

    // Asked through the window's context. The host carries it out later from the event loop, so
    // QTRY waits for the first window to go.
    first->context().requestRestart();
    QTRY_VERIFY(first.isNull());
    MainWindow* window = host.window();
    QVERIFY(window->isVisible());
    QCOMPARE(window->controls().maxPlayersEdit->text(), QStringLiteral("24"));
    QCOMPARE(window->controls().rosterList->count(), 3);
    QCOMPARE(window->controls().botCountLabel->text(), QStringLiteral("3"));
    // The added line makes three bots, two of them on one side, recounted from the files the close
    // wrote.
    QCOMPARE(window->controls().alliedCountLabel->text(), QStringLiteral("2"));
    QCOMPARE(window->values().gameFolder, m_installation->otherGameFolder());
    QCOMPARE(window->values().executableName, QStringLiteral("cstrike.exe"));
    QCOMPARE(window->controls().gameReadme->toPlainText(), QStringLiteral("Other readme\nsecond line"));
    QVERIFY(window->controls().botInformationPanel->isVisible());
    // The new window starts with no restart of its own waiting.
    QVERIFY(!window->restartPending());

    const std::unique_ptr<MainWindow> freshWindow =
        makeMainWindow(m_installation->fakes.services, m_installation->programFolder());

    MainWindow& fresh = *freshWindow;
    fresh.startUp();
    QCOMPARE(snapshot(window), snapshot(&fresh));
}

// A restart asked for inside a dialog waits until the dialog is closed and its opener is done.
void StartupCloseTest::restartWaitsUntilTheDialogHasClosed()
{
    m_installation->writeAll();
    WindowHost host(m_installation->fakes.services, m_installation->programFolder());
    host.start();
    QPointer<MainWindow> first = host.window();
    {
        // Without a parent, so that a window replaced too early shows as a failure, not a crash.
        QDialog dialog;
        // Made modal, so it is the active modal widget that the handler and the watchdog look at.
        dialog.setModal(true);
        bool replacedWhileOpen = false;
        bool checkedWhileOpen = false;
        bool checkedAfterClosing = false;
        const auto handled = whenModalShown([&](QWidget* modal) {
            // Compares with the guarded first window. A host already holding another window means
            // the restart happened too soon.
            const auto replaced = [&] { return host.window() != first.data(); };
            first->context().requestRestart();
            // Created right after the request, as RestartChecks needs, so the host's queued first
            // look is counted.
            const RestartChecks checks(host);
            // The host has looked at least twice: at once, and again on its timer.
            checkedWhileOpen = QTest::qWaitFor([&] { return checks.count() >= 2 || replaced(); });
            replacedWhileOpen = replaced();
            // Accepting closes the dialog, but exec() returns only after this handler has
            // returned.
            qobject_cast<QDialog*>(modal)->accept();
            // Closed, but its opener has not returned yet: the host looks again and still waits.
            const int checksWhileOpen = checks.count();
            checkedAfterClosing = QTest::qWaitFor([&] { return checks.count() > checksWhileOpen || replaced(); });
            replacedWhileOpen = replacedWhileOpen || replaced();
        });
        dialog.exec();
        QVERIFY(*handled);
        QVERIFY(!replacedWhileOpen);
        QVERIFY2(checkedWhileOpen && checkedAfterClosing, "the host did not look again while the dialog was open");
        QVERIFY(!first.isNull());
    }
    // Once exec() has returned and the scope has ended, the host may replace the window, and QTRY
    // waits for that.
    QTRY_VERIFY(first.isNull());
    QVERIFY(host.window()->isVisible());
}

// The path dialog opened from the menu: OK closes it first and then asks for the restart.
void StartupCloseTest::restartFromThePathDialogOfARunningWindow()
{
    m_installation->writeAll();
    m_installation->writeOtherGameFolder();
    WindowHost host(m_installation->fakes.services, m_installation->programFolder());
    host.start();
    QPointer<MainWindow> first = host.window();
    // Edited before the dialog, so the restarted window shows it only if the close saved the
    // controls.
    first->controls().minBotsEdit->setText(QStringLiteral("6"));

    const auto confirmed =
        whenModalShown([&](QWidget* dialog) { confirmPathDialog(dialog, m_installation->otherGameFolder()); });
    // Returns once the dialog is closed. The restart is still waiting at that point, which is why
    // the first window still exists just after.
    showGamePathDialog(first->context());
    QVERIFY(*confirmed);
    QVERIFY(!first.isNull());

    QTRY_VERIFY(first.isNull());
    MainWindow* window = host.window();
    QVERIFY(window->isVisible());
    // The restart reads the folder confirmed in the dialog, and with it the other folder's readme.
    QCOMPARE(window->values().gameFolder, m_installation->otherGameFolder());
    QCOMPARE(window->controls().gameReadme->toPlainText(), QStringLiteral("Other readme\nsecond line"));
    QCOMPARE(window->controls().minBotsEdit->text(), QStringLiteral("6"));
    // The roster comes back as the files hold it, with two entries.
    QCOMPARE(window->controls().rosterList->count(), 2);
}

void StartupCloseTest::closingWithoutRestartEndsTheRun()
{
    m_installation->writeAll();
    WindowHost host(m_installation->fakes.services, m_installation->programFolder());
    // Records each emission of the host's finished signal, so the test can check it fired exactly
    // once.
    QSignalSpy finished(&host, &WindowHost::finished);
    host.start();
    // Guarded, so that a window replaced or deleted after all shows as a failure, not a crash.
    const QPointer<MainWindow> window = host.window();
    window->controls().maxPlayersEdit->setText(QStringLiteral("20"));
    // The exit item closes the window without asking for a restart.
    window->findChild<QAction*>(QStringLiteral("mnuexit"))->trigger();
    // Emitted once and already before any event processing, so the end of the run is reported
    // synchronously.
    QCOMPARE(finished.size(), 1);
    QVERIFY(processPendingEvents());
    // After the pending events the window is neither deleted nor replaced, because only a restart
    // swaps windows.
    QVERIFY(!window.isNull());
    QCOMPARE(host.window(), window.data());
    // The close still wrote the edited value into the settings file, with the file's CR LF line
    // ending.
    QVERIFY(readBytes(m_installation->settingsPath()).contains("maxplayers=20\r\n"));
}

// Creates the application and runs every private slot. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(StartupCloseTest)
#include "startup_close_test.moc"
