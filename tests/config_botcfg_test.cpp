/*
 * Tests the two buttons that write the bot configuration file in the game folder: Apply Config
 * writes the option rows and the roster, and Restore Defaults writes a fixed default file. init()
 * gives each test, and each data row, a fresh BotCfgWindow, and cleanup() drops it, so no file or
 * control state carries over. Clicks go through QTest to the real buttons, while the fake message
 * service records every message box and returns a preset answer. Each test compares the written
 * bytes, the config preview and the messages shown against expected files built from the same line
 * lists the fixture uses, with CR LF after every line.
 */
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/LoaderFixture.h"
#include "widgets/config/ApplyConfig.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using ControlsChange = std::function<void(MainControls&)>;
// Registering the type lets a lambda that changes the controls be a QTest data column, so each row
// of applyWritesTheFile carries its own setup.
Q_DECLARE_METATYPE(ControlsChange)

namespace {
// These are the data lines of the three bots the fixture puts in the roster. The shown list gets
// each one with a "shown " prefix, while an applied file ends with them unprefixed, so the written
// roster comes from the data lines.
const QStringList Roster{"addbot 1 0 3 Able", "addbot 2 4 5 Hans", "addbot 0 1 1 Charlie Brown"};

// The lines every apply writes when all boxes are clear and every number box holds "0"; the
// conditional lines stand between the two parts.
QStringList gameLines(const QString& fallDamage)
{
    return {"mp_falldamage " + fallDamage, "mp_friendlyfire 0", "mp_footsteps 0", "mp_deathmsg 0", "mp_flashlight 0",
            "mp_autocrosshair 0",          "mp_teamlimit 0",    "mp_timelimit 0"};
}
// In every applied file these rows follow the conditional rows and come just before the roster.
const QStringList BotLines{"max_reaction 0", "min_reaction 0", "learnrate 0",    "dangerfactor 0",
                           "scorefactor 0",  "cyclefreq 0",    "throw_grenade 0"};

QByteArray fileBytes(const QStringList& lines)
{
    // Joins the lines with CR LF, adds one more after the last line, and converts the text to
    // Latin-1 bytes. An empty list gives just "\r\n".
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

// An applied file holds the eight game rows, then the rows only some settings add, then the seven
// bot rows, then the roster. appliedFile("0", {}) is therefore 8 + 7 + 3 = 18 lines.
QByteArray appliedFile(const QString& fallDamage, const QStringList& conditionalLines)
{
    return fileBytes(gameLines(fallDamage) + conditionalLines + BotLines + Roster);
}

// These are the exact bytes Restore Defaults must write, with CR LF endings and blank lines;
// restoreWritesTheDefaults compares the whole file against them.
const QByteArray DefaultFile = "# Zuravare config file\r\n"
                               "#This file is executed before the game starts\r\n"
                               "# Reaction delay from 0.6 sec to 1.1 sec\r\n"
                               "min_reaction 60\r\n"
                               "max_reaction 110\r\n"
                               "\r\n"
                               "# Ranks are turned on.\r\n"
                               "rank 1\r\n"
                               "\r\n"
                               "#Turn blood off, change bloodmode 0  to bloodmode 2 for more blood\r\n"
                               "bloodmode 0\r\n";

// Every text and combo box with a value of its own, each written where its row shows it.
void setDistinctTexts(MainControls& c)
{
    const QList<std::pair<QLineEdit*, const char*>> texts{
        {c.timeLimitEdit, "31"},     {c.respawnTimeEdit, "7"},       {c.fragLimitEdit, "52"},
        {c.maxTeamKillsEdit, "4"},   {c.passwordEdit, "pw"},         {c.maxBotsEdit, "12"},
        {c.minBotsEdit, "5"},        {c.maxBodiesEdit, "9"},         {c.maxReactionEdit, "0.35"},
        {c.minReactionEdit, "0.15"}, {c.learnRateEdit, "0.55"},      {c.dangerFactorEdit, "0.65"},
        {c.scoreFactorEdit, "0.75"}, {c.cycleFrequencyEdit, "0.12"}, {c.throwGrenadeEdit, "45"}};
    for (const auto& [box, text] : texts)
        box->setText(QLatin1String(text));
    // Both combo boxes are editable, so setEditText puts the value in them even though it need not
    // be one of their items.
    c.bloodModeBox->setEditText("2");
    c.ghostModeBox->setEditText("3");
}

// The bot option rows of every apply after setDistinctTexts().
const QStringList DistinctNumberRows{"max_reaction 0.35", "min_reaction 0.15", "learnrate 0.55",  "dangerfactor 0.65",
                                     "scorefactor 0.75",  "cyclefreq 0.12",    "throw_grenade 45"};

// Each check box's state in the four rows of applyWritesEveryRowFromItsOwnControl, one digit a
// row. No two boxes share a pattern. The first six, whose rows write their state, are clear or
// greyed, and greyed in some row; the others, which only add or drop rows, are clear or ticked.
// So a row that reads another row's box comes out different in at least one of the four.
const QList<std::pair<ClassicCheckBox * MainControls::*, const char*>> BoxStates{
    {&MainControls::friendlyFireCheck, "2002"},     {&MainControls::footstepsCheck, "0200"},
    {&MainControls::deathMessagesCheck, "0022"},    {&MainControls::flashlightCheck, "2200"},
    {&MainControls::autoCrosshairCheck, "2020"},    {&MainControls::teamLimitCheck, "0202"},
    {&MainControls::cutScenesCheck, "1000"},        {&MainControls::clanPlayCheck, "0100"},
    {&MainControls::dedicatedServerCheck, "0010"},  {&MainControls::secureServerCheck, "0001"},
    {&MainControls::botsDontShootCheck, "1100"},    {&MainControls::observerCheck, "1010"},
    {&MainControls::robotModeCheck, "1001"},        {&MainControls::rankCheck, "0110"},
    {&MainControls::gunModeCheck, "0101"},          {&MainControls::pistolOnlyCheck, "0011"},
    {&MainControls::knifeOnlyCheck, "1110"},        {&MainControls::grenadeOnlyCheck, "1101"},
    {&MainControls::formSquadsCheck, "1011"},       {&MainControls::botChatCheck, "0111"},
    {&MainControls::friendlyFireModeCheck, "1111"},
};

} // namespace

// The main window, not started up, over a game folder with "dod/zuravare/": a roster of three
// bots and every option clear or "0".
struct BotCfgWindow : LoaderFixture {
    MainControls* c = nullptr;

    BotCfgWindow()
    {
        // The folder has to exist before any apply or restore can write;
        // missingFolderIsReportedOnce removes it to reach the error path.
        QDir(gameFolder()).mkpath("dod/zuravare");
        MainWindow& window = buildWindow();
        window.values().gameFolder = gameFolder();
        c = &window.controls();
        // Every ClassicCheckBox is found as a child of the window and cleared, so a box added to
        // the window later also starts clear without being listed here.
        for (ClassicCheckBox* box : window.findChildren<ClassicCheckBox*>())
            box->setValue(0);
        // Each number box gets "0", the value the rows of gameLines and BotLines expect, and the
        // password stays empty.
        for (QLineEdit* text :
             {c->timeLimitEdit, c->respawnTimeEdit, c->fragLimitEdit, c->maxTeamKillsEdit, c->maxBotsEdit,
              c->minBotsEdit, c->maxBodiesEdit, c->maxReactionEdit, c->minReactionEdit, c->learnRateEdit,
              c->dangerFactorEdit, c->scoreFactorEdit, c->cycleFrequencyEdit, c->throwGrenadeEdit})
            text->setText("0");
        c->passwordEdit->clear();
        c->bloodModeBox->setEditText("0");
        c->ghostModeBox->setEditText("0");
        // "Normal" gives mp_falldamage 0. applyWritesTheFile shows that only the exact text
        // "Realistic" gives 1, while "realistic" and "Choose One" give 0.
        c->fallDamageBox->setEditText("Normal");
        // The shown list and the data lines are filled in step, one item and one line per bot:
        // recount takes the bot count from the list and the Allied and Axis totals from the data
        // lines.
        for (const QString& line : Roster) {
            c->rosterList->addItem("shown " + line);
            c->rosterDataLines->appendLines({line});
        }
        window.show();
    }

    QString botCfg() const { return gamePath("dod/zuravare/bot.cfg"); }

    // The recorded messages are cleared before the answer is queued, so shown() afterwards holds
    // only this click's messages and the queued answer is not lost.
    void click(QPushButton* button, MessageAnswer answer)
    {
        fakes.messages.clear();
        fakes.messages.answerNext(answer);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The answer defaults to Yes, so a bare apply() or restore() goes ahead and writes.
    void apply(MessageAnswer answer = MessageAnswer::Yes) { click(c->applyConfigButton, answer); }
    void restore(MessageAnswer answer = MessageAnswer::Yes) { click(c->restoreDefaultsButton, answer); }
};

class ConfigBotCfgTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void applyWritesTheFile_data();
    void applyWritesTheFile();
    void applyWritesEveryRowFromItsOwnControl_data();
    void applyWritesEveryRowFromItsOwnControl();
    void applyAsksFirst();
    void applyTwiceGivesTheSameFile();
    void answeringNoChangesNothing_data();
    void answeringNoChangesNothing();
    void emptyRosterIsRefused();
    void missingFolderIsReportedOnce_data();
    void missingFolderIsReportedOnce();
    void restoreWritesTheDefaults();
    void restoreThenApplyLeavesOnlyTheApply();

private:
    std::unique_ptr<BotCfgWindow> m_loader;
};

void ConfigBotCfgTest::init()
{
    m_loader = std::make_unique<BotCfgWindow>();
}

void ConfigBotCfgTest::cleanup()
{
    m_loader.reset();
}

void ConfigBotCfgTest::applyWritesTheFile_data()
{
    QTest::addColumn<ControlsChange>("change");
    QTest::addColumn<QByteArray>("file");

    // Each row's lambda runs on the fresh fixture before the click; the row's file is the one that
    // setting must produce.
    QTest::newRow("all clear") << ControlsChange([](MainControls&) {}) << appliedFile("0", {});
    QTest::newRow("fall damage Choose One")
        << ControlsChange([](MainControls& c) { c.fallDamageBox->setEditText("Choose One"); }) << appliedFile("0", {});
    QTest::newRow("fall damage realistic")
        << ControlsChange([](MainControls& c) { c.fallDamageBox->setEditText("realistic"); }) << appliedFile("0", {});
    QTest::newRow("fall damage Realistic")
        << ControlsChange([](MainControls& c) { c.fallDamageBox->setEditText("Realistic"); }) << appliedFile("1", {});
    // Clan play adds two rows even with an empty respawn time; the value is written as it stands,
    // which leaves "mp_clan_respawntime " ending in a blank.
    QTest::newRow("clan play with empty respawn time") << ControlsChange([](MainControls& c) {
        c.clanPlayCheck->setValue(1);
        c.respawnTimeEdit->clear();
    }) << appliedFile("0", {"mp_clan_match 1", "mp_clan_respawntime "});
    // Secure server adds the password row even when the password is empty.
    QTest::newRow("secure server with empty password")
        << ControlsChange([](MainControls& c) { c.secureServerCheck->setValue(1); })
        << appliedFile("0", {"select_password "});
    // The bot limit rows are written only while the dedicated server box is ticked.
    QTest::newRow("bot limits without dedicated server") << ControlsChange([](MainControls& c) {
        c.maxBotsEdit->setText("10");
        c.minBotsEdit->setText("2");
    }) << appliedFile("0", {});
    QTest::newRow("bot limits with dedicated server") << ControlsChange([](MainControls& c) {
        c.dedicatedServerCheck->setValue(1);
        c.maxBotsEdit->setText("10");
        c.minBotsEdit->setText("2");
    }) << appliedFile("0", {"max_bots 10", "min_bots 2"});
    // A frag limit row appears for 15 but not for -5 or for the fixture's 0.
    QTest::newRow("frag limit -5") << ControlsChange([](MainControls& c) { c.fragLimitEdit->setText("-5"); })
                                   << appliedFile("0", {});
    QTest::newRow("frag limit 15") << ControlsChange([](MainControls& c) { c.fragLimitEdit->setText("15"); })
                                   << appliedFile("0", {"mp_fraglimit 15"});
}

void ConfigBotCfgTest::applyWritesTheFile()
{
    QFETCH(ControlsChange, change);
    QFETCH(QByteArray, file);

    // The old content shows that an apply replaces the file rather than appending to it.
    writeBytes(m_loader->botCfg(), "old content\r\n");
    change(*m_loader->c);
    m_loader->apply();

    QCOMPARE(readBytes(m_loader->botCfg()), file);
    // The preview must hold exactly the lines that were written to the file.
    QCOMPARE(fileBytes(m_loader->c->configPreview->lines()), file);
    // Only one message is allowed, the overwrite question, so no error was reported.
    QCOMPARE(m_loader->fakes.messages.texts(), QStringList{"This will Over-Write Bot.cfg Continue?"});
}

void ConfigBotCfgTest::applyWritesEveryRowFromItsOwnControl_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("fallDamage");
    QTest::addColumn<QByteArray>("optionRows"); // the rows before DistinctNumberRows

    // The row number picks one digit of each pattern in BoxStates. friendlyFireCheck's "2002" sets
    // it to 2 in row 0, which gives "mp_friendlyfire 2", and to 0 in row 1. Each row ticks just
    // one of the four boxes that add rows: cut scenes in row 0, clan play in row 1, dedicated
    // server in row 2, secure server in row 3. So cl_cutscenes appears only here, and max_bots
    // only in row 2.
    QTest::newRow("cut scenes") << 0 << "Realistic"
                                << QByteArray("mp_falldamage 1\r\n"
                                              "mp_friendlyfire 2\r\n"
                                              "mp_footsteps 0\r\n"
                                              "mp_deathmsg 0\r\n"
                                              "mp_flashlight 2\r\n"
                                              "mp_autocrosshair 2\r\n"
                                              "mp_teamlimit 0\r\n"
                                              "mp_timelimit 31\r\n"
                                              "cl_cutscenes \"1\"\r\n"
                                              "mp_clan_showcutscenes \"1\"\r\n"
                                              "mp_fraglimit 52\r\n"
                                              "mp_tkpenalty 4\r\n"
                                              "bloodmode 2\r\n"
                                              "maxbodies 9\r\n"
                                              "ghostmode 3\r\n"
                                              "botdontshoot 1\r\n"
                                              "observer 1\r\n"
                                              "robotmode 1\r\n"
                                              "knifeonly 1\r\n"
                                              "grenadeonly 1\r\n"
                                              "formsquad 1\r\n"
                                              "friendlyfiremode 1\r\n");
    QTest::newRow("clan play") << 1 << "Normal"
                               << QByteArray("mp_falldamage 0\r\n"
                                             "mp_friendlyfire 0\r\n"
                                             "mp_footsteps 2\r\n"
                                             "mp_deathmsg 0\r\n"
                                             "mp_flashlight 2\r\n"
                                             "mp_autocrosshair 0\r\n"
                                             "mp_teamlimit 2\r\n"
                                             "mp_timelimit 31\r\n"
                                             "mp_clan_match 1\r\n"
                                             "mp_clan_respawntime 7\r\n"
                                             "mp_fraglimit 52\r\n"
                                             "mp_tkpenalty 4\r\n"
                                             "bloodmode 2\r\n"
                                             "maxbodies 9\r\n"
                                             "ghostmode 3\r\n"
                                             "botdontshoot 1\r\n"
                                             "rank 1\r\n"
                                             "gunmode 1\r\n"
                                             "knifeonly 1\r\n"
                                             "grenadeonly 1\r\n"
                                             "botchat 1\r\n"
                                             "friendlyfiremode 1\r\n");
    QTest::newRow("dedicated server") << 2 << "Realistic"
                                      << QByteArray("mp_falldamage 1\r\n"
                                                    "mp_friendlyfire 0\r\n"
                                                    "mp_footsteps 0\r\n"
                                                    "mp_deathmsg 2\r\n"
                                                    "mp_flashlight 0\r\n"
                                                    "mp_autocrosshair 2\r\n"
                                                    "mp_teamlimit 0\r\n"
                                                    "mp_timelimit 31\r\n"
                                                    "mp_fraglimit 52\r\n"
                                                    "mp_tkpenalty 4\r\n"
                                                    "max_bots 12\r\n"
                                                    "min_bots 5\r\n"
                                                    "bloodmode 2\r\n"
                                                    "maxbodies 9\r\n"
                                                    "ghostmode 3\r\n"
                                                    "observer 1\r\n"
                                                    "rank 1\r\n"
                                                    "pistolonly 1\r\n"
                                                    "knifeonly 1\r\n"
                                                    "formsquad 1\r\n"
                                                    "botchat 1\r\n"
                                                    "friendlyfiremode 1\r\n");
    QTest::newRow("secure server") << 3 << "Normal"
                                   << QByteArray("mp_falldamage 0\r\n"
                                                 "mp_friendlyfire 2\r\n"
                                                 "mp_footsteps 0\r\n"
                                                 "mp_deathmsg 2\r\n"
                                                 "mp_flashlight 0\r\n"
                                                 "mp_autocrosshair 0\r\n"
                                                 "mp_teamlimit 2\r\n"
                                                 "mp_timelimit 31\r\n"
                                                 "mp_fraglimit 52\r\n"
                                                 "mp_tkpenalty 4\r\n"
                                                 "select_password pw\r\n"
                                                 "bloodmode 2\r\n"
                                                 "maxbodies 9\r\n"
                                                 "ghostmode 3\r\n"
                                                 "robotmode 1\r\n"
                                                 "gunmode 1\r\n"
                                                 "pistolonly 1\r\n"
                                                 "grenadeonly 1\r\n"
                                                 "formsquad 1\r\n"
                                                 "botchat 1\r\n"
                                                 "friendlyfiremode 1\r\n");
}

// Every control holds a value no other one holds, so each row of the file shows which control
// it was read from.
void ConfigBotCfgTest::applyWritesEveryRowFromItsOwnControl()
{
    QFETCH(int, row);
    QFETCH(QString, fallDamage);
    QFETCH(QByteArray, optionRows);
    MainControls& c = *m_loader->c;
    setDistinctTexts(c);
    c.fallDamageBox->setEditText(fallDamage);
    // states[row] - '0' turns the row's digit into the value 0, 1 or 2 for the box, and c.*box
    // reaches the member that the pointer names.
    for (const auto& [box, states] : BoxStates)
        (c.*box)->setValue(states[row] - '0');

    m_loader->apply();

    const QByteArray expected = optionRows + fileBytes(DistinctNumberRows + Roster);
    const auto lines = [](const QByteArray& file) { return QString::fromLatin1(file).split(QStringLiteral("\r\n")); };
    // The file is compared line by line first, so a failure names the row that differs; the
    // preview check then compares the whole byte string.
    QCOMPARE(lines(readBytes(m_loader->botCfg())), lines(expected));
    QCOMPARE(fileBytes(c.configPreview->lines()), expected);
}

void ConfigBotCfgTest::applyAsksFirst()
{
    m_loader->apply();
    const QList<Message>& shown = m_loader->fakes.messages.shown();
    QCOMPARE(shown.size(), 1);
    // The question carries the window's title, an information icon and Yes and No buttons.
    QCOMPARE(shown[0].title, QStringLiteral("RirezEde Rudeve"));
    QCOMPARE(shown[0].icon, MessageIcon::Information);
    QCOMPARE(shown[0].buttons, MessageButtons::YesNo);
}

void ConfigBotCfgTest::applyTwiceGivesTheSameFile()
{
    m_loader->apply();
    const QByteArray first = readBytes(m_loader->botCfg());
    m_loader->apply();
    QCOMPARE(readBytes(m_loader->botCfg()), first);
    // The preview is refilled, not appended to: after the second apply it holds 15 option lines
    // plus 3 roster lines, 18 in all.
    QCOMPARE(m_loader->c->configPreview->count(), 15 + Roster.size());
}

void ConfigBotCfgTest::answeringNoChangesNothing_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("apply") << false;
    QTest::newRow("restore") << true;
}

void ConfigBotCfgTest::answeringNoChangesNothing()
{
    QFETCH(bool, restore);

    // The file and the preview line must stay exactly as they are once the question is answered
    // No.
    const QByteArray before = "mp_timelimit 20 \r\n\r\naddbot 1 0 3 Old\r\n";
    writeBytes(m_loader->botCfg(), before);
    m_loader->c->configPreview->appendLines({"kept line"});
    if (restore)
        m_loader->restore(MessageAnswer::No);
    else
        m_loader->apply(MessageAnswer::No);

    // The question is the only message shown; nothing is written after the answer No.
    QCOMPARE(m_loader->fakes.messages.shown().size(), 1);
    QCOMPARE(readBytes(m_loader->botCfg()), before);
    QCOMPARE(m_loader->c->configPreview->lines(), QStringList{"kept line"});
}

void ConfigBotCfgTest::emptyRosterIsRefused()
{
    // Only the shown list is emptied and the data lines keep their three bots, so the refusal goes
    // by the shown list.
    m_loader->c->rosterList->clear();
    m_loader->c->configPreview->appendLines({"kept line"});
    m_loader->apply();

    const QList<Message>& shown = m_loader->fakes.messages.shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("You have not selected any bots."));
    QCOMPARE(shown[0].title, QStringLiteral("RirezEde Rudeve"));
    QCOMPARE(shown[0].icon, MessageIcon::Information);
    QCOMPARE(shown[0].buttons, MessageButtons::Ok);
    // The refusal comes before the file is created and before the preview changes.
    QVERIFY(!QFile::exists(m_loader->botCfg()));
    QCOMPARE(m_loader->c->configPreview->lines(), QStringList{"kept line"});
}

void ConfigBotCfgTest::missingFolderIsReportedOnce_data()
{
    // Uses the same two rows, one for apply and one for restore.
    answeringNoChangesNothing_data();
}

void ConfigBotCfgTest::missingFolderIsReportedOnce()
{
    QFETCH(bool, restore);

    // Removing the folder makes the write fail.
    QVERIFY(QDir(m_loader->gamePath("dod/zuravare")).removeRecursively());
    const auto act = [&] { restore ? m_loader->restore() : m_loader->apply(); };
    act();

    const QList<Message>& shown = m_loader->fakes.messages.shown();
    // The two messages are the question, answered Yes, and then one error.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].text, QStringLiteral("There has been a error!"));
    QCOMPARE(shown[1].title, QStringLiteral("Error"));
    // The details must begin with the file's native path and a line break.
    QVERIFY2(shown[1].details.startsWith(QDir::toNativeSeparators(m_loader->botCfg()) + '\n'),
             qPrintable(shown[1].details));
    QVERIFY(!QFile::exists(m_loader->botCfg()));
    // An apply still fills the preview with the lines it meant to write, even though the file was
    // not written.
    if (!restore)
        QCOMPARE(fileBytes(m_loader->c->configPreview->lines()), appliedFile("0", {}));

    // With the folder back, the same button writes the file.
    QVERIFY(QDir(m_loader->gameFolder()).mkpath("dod/zuravare"));
    // act() goes through click(), which clears the recorded messages, so the one message left is
    // the question.
    act();
    QCOMPARE(m_loader->fakes.messages.shown().size(), 1);
    QCOMPARE(readBytes(m_loader->botCfg()), restore ? DefaultFile : appliedFile("0", {}));
}

void ConfigBotCfgTest::restoreWritesTheDefaults()
{
    // Restore goes ahead with an empty roster, unlike apply.
    m_loader->c->rosterList->clear();
    m_loader->c->rosterDataLines->clear();
    m_loader->c->configPreview->appendLines({"kept line"});
    writeBytes(m_loader->botCfg(), appliedFile("1", {}));
    m_loader->restore();

    const QList<Message>& shown = m_loader->fakes.messages.shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("This will Reset Defaults in Bot.cfg Continue?"));
    QCOMPARE(shown[0].title, QStringLiteral("RirezEde Rudeve"));
    QCOMPARE(shown[0].icon, MessageIcon::Information);
    QCOMPARE(shown[0].buttons, MessageButtons::YesNo);

    const QByteArray written = readBytes(m_loader->botCfg());
    // The size is compared first, so a length mismatch shows before the byte comparison.
    QCOMPARE(written.size(), 265);
    QCOMPARE(written, DefaultFile);
    // Restore leaves the preview untouched.
    QCOMPARE(m_loader->c->configPreview->lines(), QStringList{"kept line"});
}

void ConfigBotCfgTest::restoreThenApplyLeavesOnlyTheApply()
{
    m_loader->restore();
    m_loader->apply();
    // Apply overwrites the whole default file; none of DefaultFile remains.
    QCOMPARE(readBytes(m_loader->botCfg()), appliedFile("0", {}));
}

QTEST_MAIN(ConfigBotCfgTest)
#include "config_botcfg_test.moc"
