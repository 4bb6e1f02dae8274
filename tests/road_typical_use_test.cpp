#include "app/WindowHost.h"
#include "logic/launch/QtProgramLauncher.h"
#include "logic/settings/SettingsKeys.h"
#include "support/Clicks.h"
#include "support/FileBytes.h"
#include "support/LoaderFixture.h"
#include "support/ModalDialogs.h"
#include "support/OptionKeyList.h"
#include "support/ScopedEnvironment.h"
#include "support/StandInProgram.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/OptionControls.h"
#include "widgets/window/RunValues.h"

#include <QtTest>
#include <QtWidgets>

// A player's whole road through the real main window, with every subsystem on it, driven by
// mouse clicks and key presses on the controls a player touches: start, compose the roster, set
// the options of every panel, edit the map cycle, apply, play, and start again.
class RoadTypicalUseTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fromStartToGameAndBack();
    void firstGameFromNoSettingsAtAll();
    void firstGameFromSteamOnLinux();

private:
    void composeRoster();
    void setBotOptions();
    void setGameOptions();
    void setDedicatedServerOptions();
    void editMapCycle();
    void applyConfig();
    void play();
    void startAgain();

    // Looked up through the fixture on every call rather than held, so steps that follow a second
    // startWindow read the controls the fixture hands out at that moment.
    MainControls& c() const { return m_loader->controls(); }
    QStringList optionValues() const;

    // Handed to LoaderFixture by pointer in init; declared before m_loader so that it is destroyed
    // after the fixture that uses it.
    QtProgramLauncher m_launcher;
    // Rebuilt in init and dropped in cleanup, so no window, file or fake answer carries over from
    // one test to the next.
    std::unique_ptr<LoaderFixture> m_loader;
    // Each test starts with an empty folder for its stand-ins' records, so that no record of an
    // earlier test is taken for its own.
    std::unique_ptr<QTemporaryDir> m_logFolder;
};

namespace {
// The settings file the road starts from; init puts AppPath in front. Most check boxes start at 0
// because tick insists on an unticked box, and values such as cyclefreq 0.1, timelimit 30 and
// botskill 4 are the ones the steps change and startAgain reads back.
const SettingsList StartingSettings{
    {"term", "1"},
    {"AppName", "hl.exe"},
    {"AddCommands", "-nomaster"},
    {"FirstMap", "dod_anzio"},
    {"FootSteps", "0"},
    {"botdefaultskill", "3"},
    {"botskill", "4"},
    {"maxplayers", "8"},
    {"timelimit", "30"},
    {"limitteams", "0"},
    {"fraglimit", "0"},
    {"maxteamkills", "0"},
    {"respawntime", "5"},
    {"FallDamages", "Normal"},
    {"Friendlyfire", "0"},
    {"flashlight", "0"},
    {"Autocrosshair", "0"},
    {"cutscenes", "0"},
    {"bloodmode", "0"},
    {"maxbodies", "0"},
    {"ghostmode", "0"},
    {"botsdontshoot", "0"},
    {"observer", "0"},
    {"robotmode", "0"},
    {"rank", "0"},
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
    {"throwgrenade", "30"},
    {"maxreaction", "0.3"},
    {"minreaction", "0.1"},
    {"deathmsg", "0"},
    {"FriendlyFireMode", "0"},
    {"DServer", "0"},
    {"XAddCommands", "0"},
    {"Secure", "0"},
    {"Enablelan", "0"},
    {"password", ""},
    {"maxbot", ""},
    {"minbot", ""},
};

// The roster after the road, display lines and data lines.
const QStringList FinalNames{"Miller", "Vogel", "Fritz", "Joe", "Joe", "Bill"};
// Paired by position with FinalNames, in the form "addbot team class skill name"; composeRoster
// must end with exactly these lines and startAgain expects them reloaded.
const QStringList FinalData{"addbot 1 3 6 Miller", "addbot 2 1 2 Vogel", "addbot 2 5 3 Fritz",
                            "addbot 1 1 4 Joe",    "addbot 1 1 4 Joe",   "addbot 1 0 8 Bill"};

// The visibility check comes first so that a click on a hidden tab caption fails with the
// caption's text instead of silently doing nothing.
void clickCaption(QLabel* caption)
{
    QVERIFY2(caption->isVisible(), qPrintable(caption->text()));
    QTest::mouseClick(caption, Qt::LeftButton);
}

// Clicks the centre of the first exact match inside the viewport, as a mouse would; fails naming
// the text when no entry matches, and fails again if the click did not select it.
void clickEntry(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    QVERIFY(found.first()->isSelected());
}

// The check on currentRow catches a click that landed outside the row, for example when the list
// is scrolled and the row is not on screen.
void clickRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QCOMPARE(list->currentRow(), row);
}

// Clicks into a text box, selects what it holds and types over it.
void typeOver(QLineEdit* box, const QString& text)
{
    // Clicks into a hidden or disabled box would go nowhere, so both are checked first; Ctrl+A
    // selects the old text so the typed text replaces it. The final comparison fails if a
    // validator or length limit refused part of what was typed.
    QVERIFY2(box->isVisible() && box->isEnabled(), qPrintable(box->objectName()));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QCOMPARE(box->text(), text);
}

void typeOver(QComboBox* box, const QString& text)
{
    // Types into the combo box's own line edit, so the combo box must be an editable one.
    typeOver(box->lineEdit(), text);
}

// A new cycle: cleared, three maps added, the last one moved up a place; then OK.
void driveMapCycleEditor(QWidget* dialog)
{
    // Command4 clears the cycle; each pass picks a map file and Command2 appends it, giving
    // dod_avalanche, dod_flash, dod_anzio; picking dod_anzio and pressing Command5 moves it above
    // dod_flash.
    QCOMPARE(dialog->objectName(), QStringLiteral("frmmapcycle"));
    auto* maps = dialog->findChild<QListWidget*>("FileMaps");
    auto* cycle = dialog->findChild<QListWidget*>("lstmaps");
    QCOMPARE(itemTexts(cycle), (QStringList{"dod_anzio", "dod_anzio", "dod_avalanche"}));
    clickButton(dialog->findChild<QPushButton*>("Command4"));
    for (const char* map : {"dod_avalanche.bsp", "dod_flash.bsp", "dod_anzio.bsp"}) {
        clickEntry(maps, map);
        clickButton(dialog->findChild<QPushButton*>("Command2"));
    }
    clickEntry(cycle, "dod_anzio");
    clickButton(dialog->findChild<QPushButton*>("Command5"));
    QCOMPARE(itemTexts(cycle), (QStringList{"dod_avalanche", "dod_anzio", "dod_flash"}));
    clickButton(dialog->findChild<QPushButton*>("OKButton"));
}

// Starts the program as a first start does: the notice is confirmed, then onPathDialog drives the
// game path dialog, which is closed when a check in it fails; returns once the window is shown.
void firstStart(WindowHost& host, const std::function<void(QWidget*)>& onPathDialog)
{
    // Stays null until the notice's handler runs and installs the path dialog's handler, which is
    // why the wait below tests the pointer before reading it.
    std::shared_ptr<bool> pathDialogDone;
    const auto noticeDone = whenModalShown([&](QWidget* notice) {
        QCOMPARE(notice->objectName(), QStringLiteral("frmFYI"));
        pathDialogDone = whenModalShown([&](QWidget* dialog) {
            // Rejecting the path dialog after a failed check ends its modal loop, so host.start
            // can return and the test reports the failure instead of hanging.
            const auto closeOnFailure = qScopeGuard([dialog] {
                if (QTest::currentTestFailed())
                    qobject_cast<QDialog*>(dialog)->reject();
            });
            QCOMPARE(dialog->objectName(), QStringLiteral("frmsetpath"));
            onPathDialog(dialog);
        });
        clickButton(notice->findChild<QCheckBox*>("chkterm"));
        clickButton(notice, "Command1");
    });
    // The notice is shown modally during start; its handler has already run by the time start
    // returns, so it is checked without waiting, while the path dialog and the window are waited
    // for.
    host.start();
    QVERIFY(*noticeDone);
    QTRY_VERIFY(pathDialogDone && *pathDialogDone);
    // A window still waiting on a restart is not the one the test goes on to drive, so the wait
    // lasts until none is pending.
    QTRY_VERIFY(host.window() && host.window()->isVisible() && !host.window()->restartPending());
}

void tick(ClassicCheckBox* box)
{
    // Requiring the value 0 before the click also proves the box was loaded unticked from the
    // settings.
    QVERIFY2(box->isVisible() && box->isEnabled(), qPrintable(box->objectName()));
    QCOMPARE(box->value(), 0);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->value(), 1);
}
} // namespace

void RoadTypicalUseTest::init()
{
    m_logFolder = std::make_unique<QTemporaryDir>();
    m_loader = std::make_unique<LoaderFixture>(&m_launcher);
    m_loader->writeGameFolder();
    // The extra map file gives the map cycle editor the dod_flash.bsp entry that
    // driveMapCycleEditor adds.
    writeBytes(m_loader->gamePath("dod/maps/dod_flash.bsp"), "map");
    m_loader->writePictures();
    // An earlier run left an empty roster.
    writeBytes(m_loader->programPath("bots.txt"), QByteArray());
    writeBytes(m_loader->programPath("botdata.txt"), QByteArray());
    m_loader->writeSettings(SettingsList{{"AppPath", m_loader->gameFolder()}} + StartingSettings);
    QVERIFY(writeStandInProgram(m_loader->gamePath("hlds.exe"), m_logFolder->filePath("run.log")));
}

void RoadTypicalUseTest::cleanup()
{
    m_loader.reset();
}

// One "key=value" line per entry of OptionKeyList, in that list's order and as the window shows
// it, so two snapshots compare the whole option state at once.
QStringList RoadTypicalUseTest::optionValues() const
{
    QStringList values;
    for (const KnownOptionKey& key : OptionKeyList)
        values << QLatin1String(key.readKey) + QLatin1Char('=') + shownOptionValue(*m_loader->window(), key);
    return values;
}

void RoadTypicalUseTest::fromStartToGameAndBack()
{
    m_loader->startWindow();
    QVERIFY(c().botInformationPanel->isVisible() && c().rosterList->isVisible());
    // Joined into one string so that any message raised while starting shows in the failure
    // output.
    QCOMPARE(m_loader->fakes.messages.texts().join('|'), QString());
    const QStringList optionsAtStart = optionValues();

    // A failed check inside a step only returns from that step, so the loop stops on the first
    // failure; later steps rely on the state earlier ones left.
    for (const auto step : {&RoadTypicalUseTest::composeRoster, &RoadTypicalUseTest::setBotOptions,
                            &RoadTypicalUseTest::setGameOptions, &RoadTypicalUseTest::setDedicatedServerOptions,
                            &RoadTypicalUseTest::editMapCycle, &RoadTypicalUseTest::applyConfig}) {
        (this->*step)();
        if (QTest::currentTestFailed())
            return;
    }
    const QStringList optionsAtPlay = optionValues();
    // Guards against the steps having changed nothing, which would make the comparison after the
    // restart pass trivially.
    QVERIFY(optionsAtPlay != optionsAtStart);
    play();
    if (QTest::currentTestFailed())
        return;
    // One message per step that raises one, in step order: the cycle frequency 0.2 typed in
    // setBotOptions, the clan play tick in setGameOptions, the Yes-answered question of
    // editMapCycle and that of applyConfig.
    QCOMPARE(m_loader->fakes.messages.texts(),
             (QStringList{"Warning Do not set your Cyclefreq above 0.2 you bots will stand still and do nothing!",
                          "Enabling Clan-play will Cause the First map to Restart.", "Save Map Cycle?",
                          "This will Over-Write Bot.cfg Continue?"}));

    startAgain();
    if (QTest::currentTestFailed())
        return;
    // The restarted window must show every option exactly as it was when Play was pressed.
    QCOMPARE(optionValues(), optionsAtPlay);
}

void RoadTypicalUseTest::composeRoster()
{
    // An Allied sniper and an Axis grenadier, each with a typed name and skill.
    clickButton(c().alliesOption);
    clickEntry(c().classList, "Sniper");
    typeOver(c().botNameBox, "Miller");
    typeOver(c().botSkillEdit, "6");
    clickButton(c().addBotButton);

    clickButton(c().axisOption);
    clickEntry(c().classList, "Grenadier");
    typeOver(c().botNameBox, "Vogel");
    typeOver(c().botSkillEdit, "2");
    clickButton(c().addBotButton);
    // Allies are team 1 and Axis team 2; the Sniper entry gives class 3 on the Allied side and the
    // Grenadier entry class 1 on the Axis side, with the typed skill before the name.
    QCOMPARE(c().rosterDataLines->lines(), (QStringList{"addbot 1 3 6 Miller", "addbot 2 1 2 Vogel"}));

    // Random Bot: Axis (2 * 0.9), class 4 (5 * 0.8), skill 7 (8 * 0.875), Axis name 1 of 2.
    m_loader->fakes.random.setNumbers({0.9f, 0.8f, 0.875f, 0.0f, 0.6f});
    clickButton(c().randomBotButton);
    QCOMPARE(itemTexts(c().rosterList).last(), QStringLiteral("Fritz"));

    // Fill Server up to one short of Max Players 8: two drawn bots in turn, the second one
    // drawn as Auto at first and then again as Allied.
    m_loader->fakes.random.setNumbers({0.3f, 0.2f, 0.5f, 0.7f, 0.1f, 0.1f, 0.0f, 0.99f, 0.4f, 0.0f, 0.7f});
    // Seven entries is one short of 8. Joe's numbers 0.3, 0.2, 0.5 give Allied, class 1, skill 4;
    // Bill's 0.1 gives team 0, so the later 0.7 redraws it as Allied, with class 0 and skill 8
    // from 0.99; the two lines then alternate.
    clickButton(c().fillServerButton);
    QCOMPARE(itemTexts(c().rosterList), (QStringList{"Miller", "Vogel", "Fritz", "Joe", "Bill", "Joe", "Bill"}));
    QCOMPARE(c().rosterDataLines->lines(),
             (QStringList{"addbot 1 3 6 Miller", "addbot 2 1 2 Vogel", "addbot 2 4 7 Fritz", "addbot 1 1 4 Joe",
                          "addbot 1 0 8 Bill", "addbot 1 1 4 Joe", "addbot 1 0 8 Bill"}));

    // Update Fritz: choosing the line loads the editors; another class and skill go back in.
    QVERIFY(!c().updateBotButton->isEnabled());
    clickRow(c().rosterList, 2);
    QVERIFY(c().axisOption->isChecked());
    QCOMPARE(c().classList->currentRow(), 4);
    QCOMPARE(c().botSkillEdit->text(), QStringLiteral("7"));
    QCOMPARE(c().botNameBox->currentText(), QStringLiteral("Fritz"));
    // Class row 5 becomes class number 5 in Fritz's new line "addbot 2 5 3 Fritz".
    clickRow(c().classList, 5);
    typeOver(c().botSkillEdit, "3");
    clickButton(c().updateBotButton);

    // Remove the first Bill.
    clickRow(c().rosterList, 4);
    clickButton(c().removeBotButton);

    QCOMPARE(itemTexts(c().rosterList), FinalNames);
    QCOMPARE(c().rosterDataLines->lines(), FinalData);
    // Six bots: Miller, both Joes and Bill are Allied (4), Vogel and Fritz Axis (2).
    QCOMPARE((QStringList{c().botCountLabel->text(), c().alliedCountLabel->text(), c().axisCountLabel->text()}),
             (QStringList{"6", "4", "2"}));
}

void RoadTypicalUseTest::setBotOptions()
{
    clickCaption(c().botOptionsTab);
    // A tab caption swaps the panel, so the roster list from the first panel must now be hidden.
    QVERIFY(c().botOptionsPanel->isVisible() && !c().rosterList->isVisible());
    tick(c().rankCheck);
    tick(c().botChatCheck);
    typeOver(c().bloodModeBox, "2");
    typeOver(c().maxBodiesEdit, "5");
    // This value raises the cycle frequency warning that fromStartToGameAndBack expects first.
    typeOver(c().cycleFrequencyEdit, "0.2");
}

void RoadTypicalUseTest::setGameOptions()
{
    clickCaption(c().gameOptionsTab);
    QVERIFY(c().gameOptionsPanel->isVisible());
    typeOver(c().timeLimitEdit, "45");
    typeOver(c().fragLimitEdit, "50");
    tick(c().friendlyFireCheck);
    typeOver(c().fallDamageBox, "Realistic");
    // The respawn time only opens once clan play is ticked; typeOver on the next line fails if the
    // tick did not enable it.
    QVERIFY(!c().respawnTimeEdit->isEnabled());
    tick(c().clanPlayCheck);
    typeOver(c().respawnTimeEdit, "7");
}

void RoadTypicalUseTest::setDedicatedServerOptions()
{
    clickCaption(c().dedicatedServerTab);
    QVERIFY(c().dedicatedServerPanel->isVisible());
    tick(c().dedicatedServerCheck);
    tick(c().additionalCommandsCheck);
    // The password box opens only after the secure server box is ticked.
    QVERIFY(!c().passwordEdit->isEnabled());
    tick(c().secureServerCheck);
    typeOver(c().passwordEdit, "secret");
    typeOver(c().maxBotsEdit, "10");
    typeOver(c().minBotsEdit, "4");
}

// The "Map Cycle" tab opens the editor; OK, answered Yes, saves the new cycle.
void RoadTypicalUseTest::editMapCycle()
{
    // Queued before the click, as the answer to the "Save Map Cycle?" question asked when the
    // editor's OK is pressed.
    m_loader->fakes.messages.answerNext(MessageAnswer::Yes);
    // Installed before the click because the editor opens modally from it and the handler must be
    // ready when it is shown.
    const auto edited = whenModalShown([](QWidget* dialog) {
        driveMapCycleEditor(dialog);
        // A failed step leaves the editor open; it closes so that the test ends.
        if (QTest::currentTestFailed())
            qobject_cast<QDialog*>(dialog)->reject();
    });
    clickCaption(c().mapCycleTab);
    QTRY_VERIFY(*edited);
    // Waits until every modal is gone, the question included, before reading what was saved.
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // The first map of the new cycle, dod_avalanche, becomes the stored and shown start map, and
    // only the remaining two are written to mapcycle.txt, each ending in CR LF.
    QCOMPARE(m_loader->stored("FirstMap"), QStringLiteral("dod_avalanche"));
    QCOMPARE(readBytes(m_loader->gamePath("dod/mapcycle.txt")), QByteArray("dod_anzio\r\ndod_flash\r\n"));
    QCOMPARE(m_loader->window()->values().startMap, QStringLiteral("dod_avalanche"));
    QCOMPARE(c().currentMapCycle->lines(), (QStringList{"dod_anzio", "dod_flash"}));
    // The tab opened the editor; the panel shown stayed.
    QVERIFY(c().dedicatedServerPanel->isVisible());
}

void RoadTypicalUseTest::applyConfig()
{
    // Answers Yes to the question about overwriting bot.cfg.
    m_loader->fakes.messages.answerNext(MessageAnswer::Yes);
    clickButton(c().applyConfigButton);
    // Realistic fall damage is written as 1; the ticked boxes appear as 1 and the typed values as
    // typed; the reaction, learn and danger values come unchanged from StartingSettings, and the
    // roster's data lines come last in roster order.
    const QByteArray expected = "mp_falldamage 1\r\n"
                                "mp_friendlyfire 1\r\n"
                                "mp_footsteps 0\r\n"
                                "mp_deathmsg 0\r\n"
                                "mp_flashlight 0\r\n"
                                "mp_autocrosshair 0\r\n"
                                "mp_teamlimit 0\r\n"
                                "mp_timelimit 45\r\n"
                                "mp_clan_match 1\r\n"
                                "mp_clan_respawntime 7\r\n"
                                "mp_fraglimit 50\r\n"
                                "select_password secret\r\n"
                                "max_bots 10\r\n"
                                "min_bots 4\r\n"
                                "bloodmode 2\r\n"
                                "maxbodies 5\r\n"
                                "rank 1\r\n"
                                "botchat 1\r\n"
                                "max_reaction 0.3\r\n"
                                "min_reaction 0.1\r\n"
                                "learnrate 0.5\r\n"
                                "dangerfactor 0.6\r\n"
                                "scorefactor 0.7\r\n"
                                "cyclefreq 0.2\r\n"
                                "throw_grenade 30\r\n"
                                "addbot 1 3 6 Miller\r\n"
                                "addbot 2 1 2 Vogel\r\n"
                                "addbot 2 5 3 Fritz\r\n"
                                "addbot 1 1 4 Joe\r\n"
                                "addbot 1 1 4 Joe\r\n"
                                "addbot 1 0 8 Bill\r\n";
    QCOMPARE(readBytes(m_loader->gamePath("dod/zuravare/bot.cfg")), expected);
}

// The dedicated server starts in the game folder with the secure server, the additional
// commands, the bot add-on and the new start map; the window closes and saves.
// A new player: no settings file and no roster. The notice, then the game path dialog with the
// folder typed without its last separator; then a roster from names with blanks, Apply Config
// and Play. No name is cut, no sentinel appears, and the game starts on a map that exists.
void RoadTypicalUseTest::firstGameFromNoSettingsAtAll()
{
    // Removes the settings file and both roster files, so the window starts as on a first run.
    for (const char* file : {"zorvobotloader.ini", "bots.txt", "botdata.txt"})
        QFile::remove(m_loader->programPath(QString::fromLatin1(file)));
    // The blank line between the two Allied names must not become a name; the Axis file holds only
    // blank lines, so the Axis pool offers none.
    writeBytes(m_loader->gamePath("dod/zuravare/allied_names.txt"), "Sgt. Baker\r\n\r\nCpl. Upham\r\n");
    writeBytes(m_loader->gamePath("dod/zuravare/axis_names.txt"), "\r\n \r\n");
    // Without settings the dedicated server is off, so Play starts hl.exe, recording to run.log.
    QVERIFY(writeStandInProgram(m_loader->gamePath("hl.exe"), m_logFolder->filePath("run.log")));
    QString typedFolder = m_loader->gameFolder();
    // The game folder ends in a separator; the typed path drops it, and the check on gameFolder
    // below expects it put back.
    typedFolder.chop(1);

    WindowHost host(m_loader->services, m_loader->programFolder());
    firstStart(host, [&typedFolder](QWidget* dialog) {
        QCOMPARE(dialog->findChild<QLineEdit*>("txtpath")->text(), QString());
        QVERIFY(dialog->findChild<QRadioButton*>("opthl")->isChecked());
        typeOver(dialog->findChild<QLineEdit*>("txtpath"), typedFolder);
        clickButton(dialog, "OKButton");
    });
    if (QTest::currentTestFailed())
        return;
    MainWindow& window = *host.window();
    MainControls& controls = window.controls();
    QCOMPARE(window.values().gameFolder, typedFolder + QLatin1Char('/'));
    // Without settings, Max Players starts at 16.
    QCOMPARE(controls.maxPlayersEdit->text(), QStringLiteral("16"));

    clickButton(controls.alliesOption);
    typeOver(controls.botNameBox, QStringLiteral("Sgt. Baker"));
    clickButton(controls.addBotButton);
    clickButton(controls.axisOption);
    typeOver(controls.botNameBox, QStringLiteral("Gefr. Keller"));
    clickButton(controls.addBotButton);
    // 0.75 gives 2 * 0.75 = 1.5, rounded to team 2; class 0; skill 8 * 0.5 = 4; with no Axis names
    // the defaults "ZuravAre " and "Zuravare" are used.
    m_loader->fakes.random.setNumbers({0.75f, 0.0f, 0.5f, 0.0f, 0.0f}); // an Axis bot from a pool of blanks
    clickButton(controls.randomBotButton);
    QTest::mouseClick(controls.rosterList->viewport(), Qt::LeftButton, {},
                      controls.rosterList->visualItemRect(controls.rosterList->item(0)).center());
    // Updating Sgt. Baker unchanged must keep the name whole, with its dot and blank.
    clickButton(controls.updateBotButton);
    QCOMPARE(itemTexts(controls.rosterList), (QStringList{"Sgt. Baker", "Gefr. Keller", "ZuravAre "}));
    const QStringList roster{"addbot 1 0 1 Sgt. Baker", "addbot 2 0 1 Gefr. Keller", "addbot 2 0 4 Zuravare"};
    QCOMPARE(controls.rosterDataLines->lines(), roster);

    m_loader->fakes.messages.answerNext(MessageAnswer::Yes);
    clickButton(controls.applyConfigButton);
    const QString botCfg = QString::fromLatin1(readBytes(m_loader->gamePath("dod/zuravare/bot.cfg")));
    QVERIFY2(botCfg.endsWith(roster.join("\r\n") + "\r\n"), qPrintable(botCfg));
    // Without settings the cycle frequency written is 0.1.
    QVERIFY(botCfg.contains("cyclefreq 0.1\r\n"));

    clickButton(controls.playButton);
    const QString log = m_logFolder->filePath("run.log");
    QTRY_VERIFY_WITH_TIMEOUT(readRecordedRun(log).has_value(), 10000);
    QCOMPARE(readRecordedRun(log)->arguments, (QStringList{"-console", "-game", "dod", "+sv_lan", "1", "+maxplayers",
                                                          "16", "+connect", "+map", "dod_anzio"}));
    // Neither any message shown nor the written bot.cfg may contain this text.
    for (const QString& text : m_loader->fakes.messages.texts() + QStringList{botCfg})
        QVERIFY2(!text.contains(QLatin1String("oops")), qPrintable(text));
}

// A Linux player whose Steam installed the game in a second library, with no settings file: the
// path dialog shows the game folder, OK takes it, and Play starts the game's native launcher.
// Then the dedicated server: its native program starts in the desktop's terminal, with the
// native bot library.
void RoadTypicalUseTest::firstGameFromSteamOnLinux()
{
#ifdef Q_OS_WIN
    // The test needs a Steam library under a Linux home folder.
    QSKIP("Steam installs Half-Life under its own folder on Windows");
#endif
    const TemporaryHome home;
    const NarrowedPath path;
    const QString library = home.makeFolder(QStringLiteral("Steam Library"));
    // Steam's library list names the second library, so the path dialog can find the game under
    // library/steamapps/common/Half-Life/.
    writeBytes(home.makeFolder(QStringLiteral(".local/share/Steam/steamapps")) + "/libraryfolders.vdf",
               "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + QFile::encodeName(library) + "\"\n\t}\n}\n");
    const QString gameFolder = library + QStringLiteral("/steamapps/common/Half-Life/");
    LoaderFixture::writeGameFolder(gameFolder);
    for (const char* file : {"zorvobotloader.ini", "bots.txt", "botdata.txt"})
        QFile::remove(m_loader->programPath(QString::fromLatin1(file)));
    const QString gameLog = m_logFolder->filePath("game.log");
    // hl.sh and hl_linux record to separate logs, so the run log below and the missing
    // hl_linux.log show which one Play started.
    QVERIFY(writeStandInProgram(gameFolder + "hl.sh", gameLog));
    QVERIFY(writeStandInProgram(gameFolder + "hl_linux", m_logFolder->filePath("hl_linux.log")));
    QVERIFY(writeStandInProgram(gameFolder + "hlds_run", m_logFolder->filePath("server.log")));
    // With the native bot library present, the dedicated server's arguments name it through
    // mm_gamedll.
    writeBytes(gameFolder + "dod/zuravare/dlls/zorvo_bot.so", "library");
    QVERIFY(writeStandInTerminal(path.bin("x-terminal-emulator"), m_logFolder->filePath("terminal.log")));

    WindowHost host(m_loader->services, m_loader->programFolder());
    firstStart(host, [&gameFolder](QWidget* dialog) {
        QCOMPARE(dialog->findChild<QLineEdit*>("txtpath")->text(), gameFolder);
        clickButton(dialog, "OKButton");
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(host.window()->values().gameFolder, gameFolder);

    clickButton(host.window()->controls().playButton);
    const std::optional<RecordedRun> game = waitForRecordedRun(gameLog);
    QVERIFY(game);
    QCOMPARE(game->arguments, (QStringList{"-console", "-game", "dod", "+sv_lan", "1", "+maxplayers", "16", "+connect",
                                           "+map", "dod_anzio"}));
    // Compared as canonical paths, since the same folder can be reached by different spellings.
    QCOMPARE(QDir(game->workingFolder).canonicalPath(), QDir(gameFolder).canonicalPath());
    QVERIFY(!QFile::exists(m_logFolder->filePath("hl_linux.log")));
    for (const QString& text : m_loader->fakes.messages.texts())
        QVERIFY2(!text.startsWith(QLatin1String("Could not start")), qPrintable(text));

    MainWindow& again = m_loader->startWindow();
    clickCaption(again.controls().dedicatedServerTab);
    tick(again.controls().dedicatedServerCheck);
    clickButton(again.controls().playButton);
    const std::optional<RecordedRun> server = waitForRecordedRun(m_logFolder->filePath("server.log"));
    QVERIFY(server);
    // The secure server box is left clear here, so the server gets -insecure.
    QCOMPARE(server->arguments,
             (QStringList{"-console", "-game", "dod", "-insecure", "+sv_lan", "1", "+localinfo", "mm_gamedll",
                          "zuravare/dlls/zorvo_bot.so", "+maxplayers", "16", "+connect", "+map", "dod_anzio"}));
    QCOMPARE(QDir(server->workingFolder).canonicalPath(), QDir(gameFolder).canonicalPath());
    const std::optional<RecordedRun> terminal = readRecordedRun(m_logFolder->filePath("terminal.log"));
    QVERIFY(terminal);
    // The terminal runs the server's console: a shell script with the server and its arguments.
    QCOMPARE(terminal->arguments.mid(0, 3), (QStringList{"-e", "/bin/sh", "-c"}));
    // Element 5 is the server program and everything from element 6 on is exactly what the server
    // itself recorded.
    QCOMPARE(terminal->arguments.value(5), gameFolder + "hlds_run");
    QCOMPARE(terminal->arguments.mid(6), server->arguments);
}

void RoadTypicalUseTest::play()
{
    // The spy is set up before the click; one signal counted right after the click shows the
    // window closed while the click was handled.
    QSignalSpy closed(m_loader->window(), &MainWindow::closed);
    clickButton(c().playButton);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!m_loader->window()->isVisible());

    const QString log = m_logFolder->filePath("run.log");
    QTRY_VERIFY_WITH_TIMEOUT(readRecordedRun(log).has_value(), 10000);
    const RecordedRun run = *readRecordedRun(log);
    // -nomaster comes from AddCommands because additional commands were ticked, +sv_lan 0 from the
    // stored Enablelan, maxplayers 8 from the settings and dod_avalanche from the edited map
    // cycle.
    QCOMPARE(run.arguments,
             (QStringList{"-console", "-game", "dod", "-nomaster", "+sv_lan", "0", "+localinfo", "mm_gamedll",
                          "Zuravare/dlls/ZORVO_bot.dll", "+maxplayers", "8", "+connect", "+map", "dod_avalanche"}));
    QCOMPARE(QDir(run.workingFolder).canonicalPath(), QDir(m_loader->gameFolder()).canonicalPath());
}

void RoadTypicalUseTest::startAgain()
{
    // Clearing the earlier messages lets the next check show that the restart itself raises none.
    m_loader->fakes.messages.clear();
    m_loader->startWindow();
    QCOMPARE(m_loader->fakes.messages.texts(), QStringList());
    QVERIFY(c().botInformationPanel->isVisible());

    // The settings the road changed, as stored; each must have been written when the window
    // closed.
    const QList<std::pair<const char*, const char*>> changed{
        {"rank", "1"},        {"botchat", "1"},       {"bloodmode", "2"},
        {"maxbodies", "5"},   {"cyclefreq", "0.2"},   {"timelimit", "45"},
        {"fraglimit", "50"},  {"Friendlyfire", "1"},  {"FallDamages", "Realistic"},
        {"respawntime", "7"}, {"DServer", "1"},       {"XAddCommands", "1"},
        {"Secure", "1"},      {"password", "secret"}, {"maxbot", "10"},
        {"minbot", "4"},      {"botskill", "8"}};
    for (const auto& [key, value] : changed)
        QCOMPARE(m_loader->stored(QString::fromLatin1(key)), QString::fromLatin1(value));

    QCOMPARE(itemTexts(c().rosterList), FinalNames);
    QCOMPARE(c().rosterDataLines->lines(), FinalData);
    QCOMPARE((QStringList{c().botCountLabel->text(), c().alliedCountLabel->text(), c().axisCountLabel->text()}),
             (QStringList{"6", "4", "2"}));
    QCOMPARE(m_loader->window()->values().startMap, QStringLiteral("dod_avalanche"));
    QCOMPARE(c().currentMapCycle->lines(), (QStringList{"dod_anzio", "dod_flash"}));
    // Clan play is not kept: it starts clear, and the respawn time box disabled.
    QCOMPARE(c().clanPlayCheck->value(), 0);
    QVERIFY(!c().respawnTimeEdit->isEnabled());
    // Stays enabled because Secure was stored as 1.
    QVERIFY(c().passwordEdit->isEnabled());
}

QTEST_MAIN(RoadTypicalUseTest)
#include "road_typical_use_test.moc"
