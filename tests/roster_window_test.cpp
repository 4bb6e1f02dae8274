/*
 * Drives the real main window through clicks and key presses and checks what the roster controls
 * show afterwards. LoaderFixture supplies a temporary program folder and game folder, with fakes
 * standing in for the message boxes and the random numbers. The roster is held in two parallel
 * lists kept row for row: rosterList for the display lines and rosterDataLines for the data lines.
 * Three labels count all bots, allied bots and axis bots. init builds a fresh RosterWindow before
 * every test and cleanup destroys it, so no window, file or fake state carries over from one test
 * to the next.
 */
#include "support/Clicks.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/LoaderFixture.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/roster/RandomBots.h"
#include "widgets/roster/RosterEditing.h"
#include "widgets/roster/TeamSelection.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"
#include "widgets/window/RosterTotals.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Every class picture but "allied_mg.jpg", each of its own width so that a test can tell which
// one a label shows.
const QStringList PictureFiles{"allied_para.jpg",  "allied_light.jpg", "allied_medium.jpg", "allied_sniper.jpg",
                               "allied_heavy.jpg", "Axis_para.jpg",    "Axis_light.jpg",    "Axis_medium.jpg",
                               "Axis_sniper.jpg",  "Axis_heavy.jpg",   "Axis_mg.jpg"};

// Each file's width is 10 plus its index, so "allied_sniper.jpg" is 13 pixels wide.
// "allied_mg.jpg" is never saved, and a test expecting its picture looks for width 0 from
// shownPictureWidth, not for this helper's value.
int pictureWidth(const QString& file)
{
    return 10 + int(PictureFiles.indexOf(file));
}

// Reads the item list by index only. The edit text is not included, so a typed name that is not in
// the list never shows up here.
QStringList comboItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// A double click as the desktop delivers it: the first click, then the second one, which QTest
// sends as the double-click event.
void doubleClick(QAbstractItemView* view, QPoint position)
{
    // Positions are in viewport coordinates, so callers pass the centre of visualItemRect for the
    // row they want.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, position);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, position);
}

} // namespace

// The main window, not started up, over a program folder with the class pictures and a game
// folder with both names files.
struct RosterWindow : LoaderFixture {
    // Points into the window that the fixture built, so it is only valid while this RosterWindow
    // lives.
    MainControls* c = nullptr;

    // The pictures and names files are written before the window is built and shown, so they are
    // on disk before any control can read them.
    RosterWindow()
    {
        for (const QString& file : PictureFiles) {
            QImage picture(pictureWidth(file), 8, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            // Every picture is 8 pixels high and saved as JPG, so only the width tells two
            // pictures apart.
            picture.save(programPath(file), "JPG");
        }
        // CRLF separates the lines. The allied file puts "Baker,Charlie Brown" on one line, yet
        // choosingAnArmy expects three names, so a comma splits names as well.
        writeBytes(gamePath("dod/zuravare/allied_names.txt"), "Able\r\nBaker,Charlie Brown\r\n");
        writeBytes(gamePath("dod/zuravare/axis_names.txt"), "Hans\r\nFritz\r\n");
        MainWindow& window = buildWindow();
        // The game data folder ends in "dod\", which lines up with the "zuravare\..." paths that
        // namesFile returns and with the files written under dod/zuravare.
        window.values().gameDataFolder = gameFolder() + QStringLiteral("dod\\");
        c = &window.controls();
        // 32 players leaves room for every add that the tests do not mean to refuse.
        c->maxPlayersEdit->setText(QStringLiteral("32"));
        window.show();
    }

    // A roster entry as the roster files would bring it back, counted as the start-up does.
    void addEntry(const QString& displayLine, const QString& dataLine)
    {
        // Both lists are filled directly, bypassing Add Bot and its checks. recount then updates
        // the counters the way start-up would.
        c->rosterList->addItem(displayLine);
        c->rosterDataLines->appendLines({dataLine});
        recount(*c);
    }

    // Makes the row current from code, with no mouse click.
    void chooseRosterLine(int line) { c->rosterList->setCurrentRow(line); }
    QStringList counters() const
    {
        // The order is total, allied, axis. For example, one allied sniper gives {"1", "1", "0"}.
        return {c->botCountLabel->text(), c->alliedCountLabel->text(), c->axisCountLabel->text()};
    }
};

// The width of the picture a label shows, 0 when it shows none.
int shownPictureWidth(const QLabel* label)
{
    // Because every saved picture has its own width, this width tells which picture the label
    // shows.
    return label->pixmap().isNull() ? 0 : label->pixmap().width();
}

class RosterWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosingAnArmy_data();
    void choosingAnArmy();
    void axisAfterAlliesLosesTypedName();
    void typedNameIsNotCompleted();
    void autoKeepsTypedNameInDisabledBox();
    void missingNamesFileIsReported();
    void choosingAClass_data();
    void choosingAClass();
    void rosterLineLoadsEditors_data();
    void rosterLineLoadsEditors();
    void rosterLineWithoutDataLine();

    void addBot_data();
    void addBot();
    void addBotRefused_data();
    void addBotRefused();
    void addBotUpToMaxPlayers();
    void doubleClickOnClassAddsBot();
    void updateInTheMiddle();
    void updateWithoutTeamMakesAutoBot();
    void updateKeepsANameWithBlanks_data();
    void updateKeepsANameWithBlanks();
    void updateRefused_data();
    void updateRefused();
    void removeSelectedLast();
    void removeWithNothingSelected();
    void lineDeselectedWithCtrlClickIsLeftAlone_data();
    void lineDeselectedWithCtrlClickIsLeftAlone();
    void removeLeavesNoNeighbourChosen_data();
    void removeLeavesNoNeighbourChosen();
    void clearAndReset_data();
    void clearAndReset();

    void randomBotFromPools();
    void randomBotStopsOneShort();
    void drawnBotsNeverGetAnEmptyName_data();
    void drawnBotsNeverGetAnEmptyName();
    void fillServer_data();
    void fillServer();

private:
    // Rebuilt for every test in init and destroyed in cleanup.
    std::unique_ptr<RosterWindow> m_roster;
};

void RosterWindowTest::init()
{
    m_roster = std::make_unique<RosterWindow>();
    // Waiting until the window is exposed ensures that mouse events sent to viewports land on a
    // window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_roster->window()));
}

void RosterWindowTest::cleanup()
{
    // Destroys the window and the fixture together before the next test builds its own.
    m_roster.reset();
}

void RosterWindowTest::choosingAnArmy_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QString>("randomPicture");
    QTest::addColumn<QStringList>("names");

    // The option column holds the object name of the army's radio button. The names are those of
    // the names files written by the fixture, with the comma-joined line split in two.
    QTest::newRow("allies") << "optallies" << QStringList{"Random Allied", "Rifle Man",        "Sargeant",
                                                          "Sniper",        "Support Infantry", "Machine Gunner"}
                            << "allied_para.jpg" << QStringList{"Able", "Baker", "Charlie Brown"};
    QTest::newRow("axis") << "optaxis" << QStringList{"Random Axis",        "Grenadier",        "Unteroffizier",
                                                      "Scharfsch\u00fctze", "Scharf\u00fchrer", "MG-Sch\u00fctze"}
                          << "Axis_para.jpg" << QStringList{"Hans", "Fritz"};
}

void RosterWindowTest::choosingAnArmy()
{
    QFETCH(QString, option);
    QFETCH(QStringList, classes);
    QFETCH(QString, randomPicture);
    QFETCH(QStringList, names);
    MainControls& c = *m_roster->c;

    // The radio button is found by its object name, so one test body serves both armies.
    clickButton(m_roster->window()->findChild<QRadioButton*>(option));

    QVERIFY(c.classList->isEnabled());
    QCOMPARE(itemTexts(c.classList), classes);
    // Choosing an army fills the class list and makes row 0, the random class, current.
    QCOMPARE(c.classList->currentRow(), 0);
    // Because row 0 is the random class, the start picture and the class picture are hidden and
    // only the random-class picture is shown.
    QVERIFY(c.startPicture->isHidden());
    QVERIFY(c.classPicture->isHidden());
    QVERIFY(!c.randomClassPicture->isHidden());
    QCOMPARE(shownPictureWidth(c.randomClassPicture), pictureWidth(randomPicture));
    QVERIFY(c.botNameBox->isEnabled());
    QCOMPARE(comboItems(c.botNameBox), names);
    // The names are offered, but the edit text stays empty until the player picks or types one.
    QCOMPARE(c.botNameBox->currentText(), QString());
    QVERIFY(m_roster->fakes.messages.shown().isEmpty());

    // No name is chosen, so the Down key goes to the first one.
    c.botNameBox->setFocus();
    QTest::keyClick(c.botNameBox, Qt::Key_Down);
    QCOMPARE(c.botNameBox->currentText(), names.first());
}

// Switching army refills the class list and the names box, and the name typed for the other army
// is dropped. Compare autoKeepsTypedNameInDisabledBox.
void RosterWindowTest::axisAfterAlliesLosesTypedName()
{
    MainControls& c = *m_roster->c;
    clickButton(c.alliesOption);
    c.botNameBox->setEditText(QStringLiteral("Baker"));
    clickButton(c.axisOption);

    QCOMPARE(c.classList->item(0)->text(), QStringLiteral("Random Axis"));
    QCOMPARE(c.botNameBox->currentText(), QString());
    QCOMPARE(comboItems(c.botNameBox), (QStringList{"Hans", "Fritz"}));
}

// What the player types is the name: the box does not complete it from the names it offers.
void RosterWindowTest::typedNameIsNotCompleted()
{
    MainControls& c = *m_roster->c;
    clickButton(c.alliesOption);
    c.botNameBox->setFocus();
    QTest::keyClicks(c.botNameBox, QStringLiteral("Ba"));
    QCOMPARE(c.botNameBox->currentText(), QStringLiteral("Ba"));

    // Moving the focus away would commit any completion. The text stays "Ba" and no item is added
    // to the list.
    c.botSkillEdit->setFocus();
    QCOMPARE(c.botNameBox->currentText(), QStringLiteral("Ba"));
    QCOMPARE(comboItems(c.botNameBox), (QStringList{"Able", "Baker", "Charlie Brown"}));
}

// The auto option disables the class list, showing only "Auto Selecting" with no current row. It
// also disables the names box, which keeps the typed name. The class picture stays on the sniper
// chosen before.
void RosterWindowTest::autoKeepsTypedNameInDisabledBox()
{
    MainControls& c = *m_roster->c;
    clickButton(c.alliesOption);
    c.classList->setCurrentRow(3);
    c.botNameBox->setEditText(QStringLiteral("Dog"));
    c.botSkillEdit->setText(QStringLiteral("6"));
    clickButton(c.autoTeamOption);

    QVERIFY(!c.classList->isEnabled());
    QCOMPARE(itemTexts(c.classList), QStringList{"Auto Selecting"});
    QCOMPARE(c.classList->currentRow(), -1);
    QVERIFY(!c.botNameBox->isEnabled());
    QCOMPARE(c.botNameBox->currentText(), QStringLiteral("Dog"));
    QCOMPARE(shownPictureWidth(c.classPicture), pictureWidth("allied_sniper.jpg"));

    // Add Bot still acts in auto mode. It writes team 0 and class 0, with the typed skill 6 and
    // the name kept in the disabled box.
    clickButton(c.addBotButton);
    QCOMPARE(c.rosterDataLines->lines(), QStringList{"addbot 0 0 6 Dog"});
}

// With the axis names file removed, choosing Axis shows one "File Not Found" message and leaves
// the names box empty. The class list is still filled with six entries and row 0 is current, so
// the army change itself goes through.
void RosterWindowTest::missingNamesFileIsReported()
{
    MainControls& c = *m_roster->c;
    QFile::remove(m_roster->gamePath("dod/zuravare/axis_names.txt"));
    clickButton(c.axisOption);

    QCOMPARE(m_roster->fakes.messages.texts(), QStringList{"File Not Found"});
    QCOMPARE(c.botNameBox->count(), 0);
    QCOMPARE(c.classList->count(), 6);
    QCOMPARE(c.classList->currentRow(), 0);
}

void RosterWindowTest::choosingAClass_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("randomClass");
    QTest::addColumn<int>("width");

    // Row 0 is the random class and uses the random-class label. Every other row uses the class
    // picture label.
    QTest::newRow("Sniper") << "optallies" << 3 << false << pictureWidth("allied_sniper.jpg");
    QTest::newRow("Rifle Man") << "optallies" << 1 << false << pictureWidth("allied_light.jpg");
    QTest::newRow("MG-Sch\u00fctze") << "optaxis" << 5 << false << pictureWidth("Axis_mg.jpg");
    QTest::newRow("back to Random Axis") << "optaxis" << 0 << true << pictureWidth("Axis_para.jpg");
    // Row 5 of the allied list would show "allied_mg.jpg", which the fixture never saved, so the
    // label is left without a picture.
    QTest::newRow("missing picture leaves it empty") << "optallies" << 5 << false << 0;
}

void RosterWindowTest::choosingAClass()
{
    QFETCH(QString, option);
    QFETCH(int, row);
    QFETCH(bool, randomClass);
    QFETCH(int, width);
    MainControls& c = *m_roster->c;
    clickButton(m_roster->window()->findChild<QRadioButton*>(option));
    // Row 2 is chosen first so that the final setCurrentRow is always a change, even for row 0,
    // which clicking the army already made current.
    c.classList->setCurrentRow(2);

    c.classList->setCurrentRow(row);

    QLabel* shown = randomClass ? c.randomClassPicture : c.classPicture;
    QLabel* hidden = randomClass ? c.classPicture : c.randomClassPicture;
    QVERIFY(!shown->isHidden());
    QVERIFY(hidden->isHidden());
    QCOMPARE(shownPictureWidth(shown), width);
}

// Each row picks a team before the line (an empty value means none), then a data line, then the
// editor values that choosing the line must give.
void RosterWindowTest::rosterLineLoadsEditors_data()
{
    QTest::addColumn<QString>("teamBefore");
    QTest::addColumn<QString>("dataLine");
    QTest::addColumn<QString>("team");
    QTest::addColumn<QString>("classEntry");
    QTest::addColumn<QString>("skill");
    QTest::addColumn<QString>("name");

    QTest::newRow("axis") << ""
                          << "addbot 2 3 6 Hans"
                          << "optaxis"
                          << "Scharfsch\u00fctze"
                          << "6"
                          << "Hans";
    QTest::newRow("name with a blank") << "optaxis"
                                       << "addbot 1 4 5 John Smith"
                                       << "optallies"
                                       << "Support Infantry"
                                       << "5"
                                       << "John Smith";
    QTest::newRow("name with blanks at both ends") << "optaxis"
                                                   << "addbot 1 0 1  Baker "
                                                   << "optallies"
                                                   << "Random Allied"
                                                   << "1"
                                                   << " Baker ";
    QTest::newRow("auto") << "optallies"
                          << "addbot 0 0 3 Zuravare"
                          << "optauto"
                          << "Auto Selecting"
                          << "3"
                          << "Zuravare";
    QTest::newRow("same team keeps the list") << "optallies"
                                              << "addbot 1 2 8 Able"
                                              << "optallies"
                                              << "Sargeant"
                                              << "8"
                                              << "Able";
    // Team 7 matches no radio button, so the axis option chosen before stays checked, and class 1
    // is read against the axis list.
    QTest::newRow("unknown team keeps the team") << "optaxis"
                                                 << "addbot 7 1 2 Otto"
                                                 << "optaxis"
                                                 << "Grenadier"
                                                 << "2"
                                                 << "Otto";
    // Class 9 is beyond the six entries, and class "x" is not a number. In both cases the list
    // falls back to row 0, the random class.
    QTest::newRow("class beyond the list") << "optallies"
                                           << "addbot 1 9 4 Able"
                                           << "optallies"
                                           << "Random Allied"
                                           << "4"
                                           << "Able";
    QTest::newRow("class not a number") << "optallies"
                                        << "addbot 2 x 4 Hans"
                                        << "optaxis"
                                        << "Random Axis"
                                        << "4"
                                        << "Hans";
    QTest::newRow("three fields") << "optallies"
                                  << "addbot 2 3"
                                  << "optaxis"
                                  << "Scharfsch\u00fctze"
                                  << "1"
                                  << "";
    // A one-word line changes no team, so axis stays checked with row 0 current.
    QTest::newRow("one word") << "optaxis"
                              << "nonsense"
                              << "optaxis"
                              << "Random Axis"
                              << "1"
                              << "";
}

void RosterWindowTest::rosterLineLoadsEditors()
{
    QFETCH(QString, teamBefore);
    QFETCH(QString, dataLine);
    QFETCH(QString, team);
    QFETCH(QString, classEntry);
    QFETCH(QString, skill);
    QFETCH(QString, name);
    MainControls& c = *m_roster->c;
    if (!teamBefore.isEmpty())
        clickButton(m_roster->window()->findChild<QRadioButton*>(teamBefore));
    // Preset so that rows whose data line has no skill show this value left as it was.
    c.botSkillEdit->setText(QStringLiteral("1"));
    // A first line puts the chosen line at row 1. This shows the data line is taken from the same
    // row, not from row 0.
    m_roster->addEntry(QStringLiteral("first"), QStringLiteral("addbot 1 1 1 first"));
    m_roster->addEntry(QStringLiteral("chosen"), dataLine);
    // Update Bot stays disabled until a roster line is chosen.
    QVERIFY(!c.updateBotButton->isEnabled());

    m_roster->chooseRosterLine(1);

    QVERIFY(m_roster->window()->findChild<QRadioButton*>(team)->isChecked());
    QVERIFY(c.classList->currentItem());
    QCOMPARE(c.classList->currentItem()->text(), classEntry);
    QCOMPARE(c.botSkillEdit->text(), skill);
    QCOMPARE(c.botNameBox->currentText(), name);
    // Choosing a roster line also makes the matching row current in the data lines list.
    QCOMPARE(c.rosterDataLines->currentRow(), 1);
    QVERIFY(c.updateBotButton->isEnabled());
    QVERIFY(m_roster->fakes.messages.shown().isEmpty());
}

// The display line is added without a data line. Choosing it changes no editor: axis stays checked
// with class row 0, and Update Bot is still enabled.
void RosterWindowTest::rosterLineWithoutDataLine()
{
    MainControls& c = *m_roster->c;
    clickButton(c.axisOption);
    c.defaultSkillEdit->setText(QStringLiteral("4"));
    c.rosterList->addItem(QStringLiteral("orphan"));
    m_roster->chooseRosterLine(0);

    QVERIFY(c.axisOption->isChecked());
    QCOMPARE(c.classList->currentRow(), 0);
    QVERIFY(c.updateBotButton->isEnabled());

    // The line is written from the editors alone: team 2, class 0, the default skill 4 and the
    // default data name "Zuravare".
    clickButton(c.updateBotButton);
    QCOMPARE(c.rosterDataLines->lines(), QStringList{"addbot 2 0 4 Zuravare"});
}

// In these rows, the default skill is used only when the bot skill is empty, and both empty leave
// the skill field empty. An auto bot writes team 0 and class 0 and counts in the total only.
void RosterWindowTest::addBot_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("classRow");
    QTest::addColumn<QString>("skill");
    QTest::addColumn<QString>("defaultSkill");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayLine");
    QTest::addColumn<QString>("dataLine");
    QTest::addColumn<QStringList>("counters");

    QTest::newRow("allied sniper") << "optallies" << 3 << "5"
                                   << "4"
                                   << "Baker"
                                   << "Baker"
                                   << "addbot 1 3 5 Baker" << QStringList{"1", "1", "0"};
    QTest::newRow("auto with default skill") << "optauto" << -1 << ""
                                             << "4"
                                             << "Able"
                                             << "Able"
                                             << "addbot 0 0 4 Able" << QStringList{"1", "0", "0"};
    QTest::newRow("machine gunner with blanks in the name") << "optallies" << 5 << "7"
                                                            << ""
                                                            << "Dog Company"
                                                            << "Dog Company"
                                                            << "addbot 1 5 7 Dog Company" << QStringList{"1", "1", "0"};
    QTest::newRow("empty name") << "optaxis" << 2 << "3"
                                << ""
                                << ""
                                << "ZuravAre "
                                << "addbot 2 2 3 Zuravare" << QStringList{"1", "0", "1"};
    QTest::newRow("skill as typed") << "optaxis" << 1 << "12"
                                    << ""
                                    << "Hans"
                                    << "Hans"
                                    << "addbot 2 1 12 Hans" << QStringList{"1", "0", "1"};
    QTest::newRow("both skills empty") << "optaxis" << 4 << ""
                                       << ""
                                       << "Hans"
                                       << "Hans"
                                       << "addbot 2 4  Hans" << QStringList{"1", "0", "1"};
    // A comma is kept in the name as typed, although a comma splits names when a names file is
    // read.
    QTest::newRow("comma in the name") << "optallies" << 0 << "2"
                                       << ""
                                       << "Smith, J"
                                       << "Smith, J"
                                       << "addbot 1 0 2 Smith, J" << QStringList{"1", "1", "0"};
}

void RosterWindowTest::addBot()
{
    QFETCH(QString, option);
    QFETCH(int, classRow);
    QFETCH(QString, skill);
    QFETCH(QString, defaultSkill);
    QFETCH(QString, name);
    QFETCH(QString, displayLine);
    QFETCH(QString, dataLine);
    QFETCH(QStringList, counters);
    MainControls& c = *m_roster->c;
    clickButton(m_roster->window()->findChild<QRadioButton*>(option));
    // A class row of -1 marks the auto row, where the class list is disabled and has no row to
    // choose.
    if (classRow >= 0)
        c.classList->setCurrentRow(classRow);
    c.botSkillEdit->setText(skill);
    c.defaultSkillEdit->setText(defaultSkill);
    c.botNameBox->setEditText(name);

    clickButton(c.addBotButton);

    QCOMPARE(itemTexts(c.rosterList), QStringList{displayLine});
    QCOMPARE(c.rosterDataLines->lines(), QStringList{dataLine});
    QCOMPARE(m_roster->counters(), counters);
    QVERIFY(m_roster->fakes.messages.shown().isEmpty());
}

// These rows cover refusals. An empty or non-numeric max players counts as no room and gives "At
// Maxplayers". A double quote is refused even in auto mode, where the names box is disabled.
void RosterWindowTest::addBotRefused_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("maxPlayers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    QTest::newRow("no team") << ""
                             << "32"
                             << "Able"
                             << "You must Select a Team or Select Auto Select";
    QTest::newRow("max players empty") << "optallies"
                                       << ""
                                       << "Able"
                                       << "At Maxplayers";
    QTest::newRow("max players not a number") << "optaxis"
                                              << "x"
                                              << "Able"
                                              << "At Maxplayers";
    QTest::newRow("double quote") << "optallies"
                                  << "32"
                                  << "The \"Ace\""
                                  << "Bot names cannot contain a double quote.";
    QTest::newRow("double quote, auto") << "optauto"
                                        << "32"
                                        << "\""
                                        << "Bot names cannot contain a double quote.";
}

void RosterWindowTest::addBotRefused()
{
    QFETCH(QString, option);
    QFETCH(QString, maxPlayers);
    QFETCH(QString, name);
    QFETCH(QString, message);
    MainControls& c = *m_roster->c;
    if (!option.isEmpty())
        clickButton(m_roster->window()->findChild<QRadioButton*>(option));
    c.maxPlayersEdit->setText(maxPlayers);
    c.botNameBox->setEditText(name);
    // One entry is already present, so the test shows that a refused add leaves existing lines
    // untouched, not only that it adds nothing.
    m_roster->addEntry(QStringLiteral("Able"), QStringLiteral("addbot 1 0 3 Able"));

    clickButton(c.addBotButton);

    QCOMPARE(itemTexts(c.rosterList), QStringList{"Able"});
    QCOMPARE(c.rosterDataLines->lines(), QStringList{"addbot 1 0 3 Able"});
    QCOMPARE(m_roster->fakes.messages.shown().size(), 1);
    // The message must be shown exactly once, with this title and the information icon.
    QCOMPARE(m_roster->fakes.messages.shown().first(),
             (Message{.text = message, .title = QStringLiteral("RirezEde Rudeve"), .icon = MessageIcon::Information}));
}

// With max players 3 and two entries, a third bot is allowed (2 < 3) and a fourth is refused (3 is
// not below 3).
void RosterWindowTest::addBotUpToMaxPlayers()
{
    MainControls& c = *m_roster->c;
    clickButton(c.axisOption);
    c.maxPlayersEdit->setText(QStringLiteral("3"));
    m_roster->addEntry(QStringLiteral("a"), QStringLiteral("addbot 1 0 3 a"));
    m_roster->addEntry(QStringLiteral("b"), QStringLiteral("addbot 0 0 3 b"));

    clickButton(c.addBotButton);
    QCOMPARE(c.rosterList->count(), 3);
    QVERIFY(m_roster->fakes.messages.shown().isEmpty());
    // The two preset entries are one allied and one auto bot, so after the axis bot the counts are
    // 3, 1 and 1.
    QCOMPARE(m_roster->counters(), (QStringList{"3", "1", "1"}));

    clickButton(c.addBotButton);
    QCOMPARE(c.rosterList->count(), 3);
    QCOMPARE(c.rosterDataLines->count(), 3);
    QCOMPARE(m_roster->fakes.messages.texts(), QStringList{"At Maxplayers"});
}

// A double click on a class adds a bot of that class. The first click of the pair makes row 3
// current before the add runs.
void RosterWindowTest::doubleClickOnClassAddsBot()
{
    MainControls& c = *m_roster->c;
    clickButton(c.alliesOption);
    c.botNameBox->setEditText(QStringLiteral("Able"));
    c.botSkillEdit->setText(QStringLiteral("2"));
    // Max players 1 allows exactly one bot, so the second double click must be refused.
    c.maxPlayersEdit->setText(QStringLiteral("1"));
    const QPoint sniper = c.classList->visualItemRect(c.classList->item(3)).center();

    doubleClick(c.classList, sniper);
    QCOMPARE(c.rosterDataLines->lines(), QStringList{"addbot 1 3 2 Able"});
    QCOMPARE(c.botCountLabel->text(), QStringLiteral("1"));

    doubleClick(c.classList, sniper);
    QCOMPARE(c.rosterDataLines->count(), 1);
    QCOMPARE(m_roster->fakes.messages.texts(), QStringList{"At Maxplayers"});
}

// A mouse click on row 1 loads Hans's axis line into the editors. The editors are then changed to
// allies, class 4 and "Charlie Brown".
void RosterWindowTest::updateInTheMiddle()
{
    MainControls& c = *m_roster->c;
    m_roster->addEntry(QStringLiteral("Able"), QStringLiteral("addbot 1 1 3 Able"));
    m_roster->addEntry(QStringLiteral("Hans"), QStringLiteral("addbot 2 3 6 Hans"));
    m_roster->addEntry(QStringLiteral("Baker"), QStringLiteral("addbot 1 2 4 Baker"));
    m_roster->addEntry(QStringLiteral("ZuravAre "), QStringLiteral("addbot 0 0 4 Zuravare"));
    const QPoint second = c.rosterList->visualItemRect(c.rosterList->item(1)).center();
    QTest::mouseClick(c.rosterList->viewport(), Qt::LeftButton, {}, second);
    QVERIFY(c.axisOption->isChecked());

    clickButton(c.alliesOption);
    c.classList->setCurrentRow(4);
    c.botNameBox->setEditText(QStringLiteral("Charlie Brown"));
    // Update Bot replaces row 1 in both lists. The skill 6 loaded from the chosen line is kept.
    clickButton(c.updateBotButton);

    QCOMPARE(itemTexts(c.rosterList), (QStringList{"Able", "Charlie Brown", "Baker", "ZuravAre "}));
    QCOMPARE(c.rosterDataLines->lines(), (QStringList{"addbot 1 1 3 Able", "addbot 1 4 6 Charlie Brown",
                                                      "addbot 1 2 4 Baker", "addbot 0 0 4 Zuravare"}));
    // After the update no row is selected or current, while the name box keeps the name just
    // written.
    QVERIFY(c.rosterList->selectedItems().isEmpty());
    QCOMPARE(c.rosterList->currentRow(), -1);
    // The counts are redone over every line: three allied bots and one auto bot, with no axis bot
    // left.
    QCOMPARE(m_roster->counters(), (QStringList{"4", "3", "0"}));
    QCOMPARE(c.botNameBox->currentText(), QStringLiteral("Charlie Brown"));
    QVERIFY(m_roster->fakes.messages.shown().isEmpty());
}

// Team 9 checks no radio button. Update then writes an auto bot, team 0 and class 0, that keeps
// the loaded skill 5 and the name.
void RosterWindowTest::updateWithoutTeamMakesAutoBot()
{
    MainControls& c = *m_roster->c;
    m_roster->addEntry(QStringLiteral("Able"), QStringLiteral("addbot 1 1 3 Able"));
    m_roster->addEntry(QStringLiteral("Otto"), QStringLiteral("addbot 9 4 5 Otto"));
    m_roster->chooseRosterLine(1);
    QVERIFY(!c.autoTeamOption->isChecked() && !c.alliesOption->isChecked() && !c.axisOption->isChecked());

    clickButton(c.updateBotButton);

    QCOMPARE(itemTexts(c.rosterList), (QStringList{"Able", "Otto"}));
    QCOMPARE(c.rosterDataLines->lines(), (QStringList{"addbot 1 1 3 Able", "addbot 0 0 5 Otto"}));
    QCOMPARE(m_roster->counters(), (QStringList{"2", "1", "0"}));
}

void RosterWindowTest::updateKeepsANameWithBlanks_data()
{
    QTest::addColumn<QString>("displayLine");
    QTest::addColumn<QString>("dataLine");

    QTest::newRow("two words") << "Dog Company"
                               << "addbot 1 5 7 Dog Company";
    QTest::newRow("rank and name") << "Gefr. Keller"
                                   << "addbot 2 1 4 Gefr. Keller";
    QTest::newRow("blanks at both ends") << " Baker "
                                         << "addbot 1 0 1  Baker ";
}

// A bot chosen and updated without a change comes back as it was, name and all.
void RosterWindowTest::updateKeepsANameWithBlanks()
{
    QFETCH(QString, displayLine);
    QFETCH(QString, dataLine);
    MainControls& c = *m_roster->c;
    m_roster->addEntry(QStringLiteral("Able"), QStringLiteral("addbot 1 1 3 Able"));
    m_roster->addEntry(displayLine, dataLine);
    QTest::mouseClick(c.rosterList->viewport(), Qt::LeftButton, {},
                      c.rosterList->visualItemRect(c.rosterList->item(1)).center());
    // section(' ', 4) takes everything from the fifth blank-separated field on, blanks included,
    // so "addbot 1 0 1  Baker " gives " Baker ".
    QCOMPARE(c.botNameBox->currentText(), dataLine.section(QLatin1Char(' '), 4));

    clickButton(c.updateBotButton);

    QCOMPARE(itemTexts(c.rosterList), (QStringList{"Able", displayLine}));
    QCOMPARE(c.rosterDataLines->lines(), (QStringList{"addbot 1 1 3 Able", dataLine}));
    QVERIFY(m_roster->fakes.messages.shown().isEmpty());
}

void RosterWindowTest::updateRefused_data()
{
    QTest::addColumn<bool>("chooseLine");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    // Choosing the line and then clearing the selection leaves a current row with nothing
    // selected. Update Bot treats that as nothing chosen.
    QTest::newRow("nothing selected") << false << "Baker"
                                      << "Select a bot to update.";
    QTest::newRow("double quote") << true << "\"Baker\""
                                  << "Bot names cannot contain a double quote.";
}

void RosterWindowTest::updateRefused()
{
    QFETCH(bool, chooseLine);
    QFETCH(QString, name);
    QFETCH(QString, message);
    MainControls& c = *m_roster->c;
    m_roster->addEntry(QStringLiteral("Able"), QStringLiteral("addbot 1 1 3 Able"));
    m_roster->chooseRosterLine(0);
    // The line is chosen in both rows, so in the double-quote row only the name can cause the
    // refusal.
    if (!chooseLine)
        c.rosterList->clearSelection();
    c.botNameBox->setEditText(name);

    clickButton(c.updateBotButton);

    QCOMPARE(itemTexts(c.rosterList), QStringList{"Able"});
    QCOMPARE(c.rosterDataLines->lines(), QStringList{"addbot 1 1 3 Able"});
    QCOMPARE(m_roster->fakes.messages.texts(), QStringList{message});
    QCOMPARE(m_roster->fakes.messages.shown().first().icon, MessageIcon::Information);
}

// The last line is chosen and removed. The editors still show the auto line they loaded, so the
// auto option stays checked after the removal.
void RosterWindowTest::removeSelectedLast()
{
    MainControls& c = *m_roster->c;
    m_roster->addEntry(QStringLiteral("Able"), QStringLiteral("addbot 1 1 3 Able"));
    m_roster->addEntry(QStringLiteral("Hans"), QStringLiteral("addbot 2 3 6 Hans"));
    m_roster->addEntry(QStringLiteral("Auto"), QStringLiteral("addbot 0 0 4 Auto"));
    m_roster->chooseRosterLine(2);

    clickButton(c.removeBotButton);

    QCOMPARE(itemTexts(c.rosterList), (QStringList{"Able", "Hans"}));
    QCOMPARE(c.rosterDataLines->lines(), (QStringList{"addbot 1 1 3 Able", "addbot 2 3 6 Hans"}));
    QCOMPARE(m_roster->counters(), (QStringList{"2", "1", "1"}));
    QVERIFY(c.autoTeamOption->isChecked());
}

// Unlike Update Bot, Remove Bot with nothing selected does nothing and shows no message.
void RosterWindowTest::removeWithNothingSelected()
{
    MainControls& c = *m_roster->c;
    m_roster->addEntry(QStringLiteral("Able"), QStringLiteral("addbot 1 1 3 Able"));
    m_roster->addEntry(QStringLiteral("Hans"), QStringLiteral("addbot 2 3 6 Hans"));

    clickButton(c.removeBotButton);

    QCOMPARE(c.rosterList->count(), 2);
    QCOMPARE(c.rosterDataLines->count(), 2);
    QCOMPARE(m_roster->counters(), (QStringList{"2", "1", "1"}));
    QVERIFY(m_roster->fakes.messages.shown().isEmpty());
}

void RosterWindowTest::lineDeselectedWithCtrlClickIsLeftAlone_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("messages");

    // The row names tell which button each object name belongs to: "Command2" is Remove Bot and
    // "Command1" is Update Bot.
    QTest::newRow("Remove Bot") << "Command2" << QStringList();
    QTest::newRow("Update Bot") << "Command1" << QStringList{"Select a bot to update."};
}

// A Ctrl+click takes the selection off the line it was on; the line stays the current one, but
// neither button acts on it.
void RosterWindowTest::lineDeselectedWithCtrlClickIsLeftAlone()
{
    QFETCH(QString, button);
    QFETCH(QStringList, messages);
    MainControls& c = *m_roster->c;
    m_roster->addEntry(QStringLiteral("Able"), QStringLiteral("addbot 1 1 3 Able"));
    m_roster->addEntry(QStringLiteral("Hans"), QStringLiteral("addbot 2 3 6 Hans"));
    m_roster->addEntry(QStringLiteral("Auto"), QStringLiteral("addbot 0 0 4 Auto"));
    const QPoint second = c.rosterList->visualItemRect(c.rosterList->item(1)).center();
    QTest::mouseClick(c.rosterList->viewport(), Qt::LeftButton, {}, second);
    QVERIFY(c.rosterList->item(1)->isSelected());
    QTest::mouseClick(c.rosterList->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    QVERIFY(c.rosterList->selectedItems().isEmpty());
    QCOMPARE(c.rosterList->currentRow(), 1);
    // What Update Bot would write, were it to act.
    clickButton(c.alliesOption);
    c.botNameBox->setEditText(QStringLiteral("Baker"));
    // Clearing the messages means only those shown by the button click are compared.
    m_roster->fakes.messages.clear();

    clickButton(m_roster->window()->findChild<QPushButton*>(button));

    QCOMPARE(itemTexts(c.rosterList), (QStringList{"Able", "Hans", "Auto"}));
    QCOMPARE(c.rosterDataLines->lines(), (QStringList{"addbot 1 1 3 Able", "addbot 2 3 6 Hans", "addbot 0 0 4 Auto"}));
    QCOMPARE(m_roster->counters(), (QStringList{"3", "1", "1"}));
    QCOMPARE(m_roster->fakes.messages.texts(), messages);
}

void RosterWindowTest::removeLeavesNoNeighbourChosen_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("nextButton");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("messages");

    const QStringList withoutHans{"Able", "Auto"};
    QTest::newRow("middle line, Remove again") << 1 << "Command2" << withoutHans << QStringList();
    QTest::newRow("middle line, then Update")
        << 1 << "Command1" << withoutHans << QStringList{"Select a bot to update."};
    QTest::newRow("first line, Remove again") << 0 << "Command2" << QStringList{"Hans", "Auto"} << QStringList();
    QTest::newRow("last line, then Update")
        << 2 << "Command1" << QStringList{"Able", "Hans"} << QStringList{"Select a bot to update."};
}

// The line clicked goes; its neighbour is not chosen in its place, so the next Remove Bot or
// Update Bot acts on nothing.
void RosterWindowTest::removeLeavesNoNeighbourChosen()
{
    QFETCH(int, line);
    QFETCH(QString, nextButton);
    QFETCH(QStringList, names);
    QFETCH(QStringList, messages);
    MainControls& c = *m_roster->c;
    m_roster->addEntry(QStringLiteral("Able"), QStringLiteral("addbot 1 1 3 Able"));
    m_roster->addEntry(QStringLiteral("Hans"), QStringLiteral("addbot 2 3 6 Hans"));
    m_roster->addEntry(QStringLiteral("Auto"), QStringLiteral("addbot 0 0 4 Auto"));
    QTest::mouseClick(c.rosterList->viewport(), Qt::LeftButton, {},
                      c.rosterList->visualItemRect(c.rosterList->item(line)).center());
    QVERIFY(c.rosterList->item(line)->isSelected());
    // The data lines are kept from before the removal, so the expected list is this one with the
    // clicked row taken out.
    const QStringList dataLines = c.rosterDataLines->lines();

    clickButton(c.removeBotButton);

    QVERIFY(c.rosterList->selectedItems().isEmpty());
    QCOMPARE(c.rosterList->currentRow(), -1);
    // What Update Bot would write over a neighbour, were it to act.
    clickButton(c.alliesOption);
    c.botNameBox->setEditText(QStringLiteral("Baker"));
    m_roster->fakes.messages.clear();

    clickButton(m_roster->window()->findChild<QPushButton*>(nextButton));

    QCOMPARE(itemTexts(c.rosterList), names);
    QStringList expectedData = dataLines;
    expectedData.removeAt(line);
    QCOMPARE(c.rosterDataLines->lines(), expectedData);
    // Only the total is checked, as every row removes a different army's bot.
    QCOMPARE(m_roster->counters().first(), QStringLiteral("2"));
    QCOMPARE(m_roster->fakes.messages.texts(), messages);
}

void RosterWindowTest::clearAndReset_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("previewLeft");

    // Object names are used as they stand, case included. Clear List leaves the two preview lines,
    // and Reset Config empties the preview too.
    QTest::newRow("Clear List") << "command9" << 2;
    QTest::newRow("Reset Config") << "Command7" << 0;
}

void RosterWindowTest::clearAndReset()
{
    QFETCH(QString, button);
    QFETCH(int, previewLeft);
    MainControls& c = *m_roster->c;
    // Four adds with an empty name and skill: two allied, one axis and one auto, giving counts of
    // 4, 2 and 1.
    clickButton(c.alliesOption);
    clickButton(c.addBotButton);
    clickButton(c.addBotButton);
    clickButton(c.axisOption);
    clickButton(c.addBotButton);
    clickButton(c.autoTeamOption);
    clickButton(c.addBotButton);
    QCOMPARE(m_roster->counters(), (QStringList{"4", "2", "1"}));
    // The preview lines are added directly so that the test can tell which button also clears the
    // preview.
    c.configPreview->appendLines({"bot_skill 4", "addbot 1 0 4 Zuravare"});

    clickButton(m_roster->window()->findChild<QPushButton*>(button));

    QCOMPARE(c.rosterList->count(), 0);
    QCOMPARE(c.rosterDataLines->count(), 0);
    QCOMPARE(m_roster->counters(), (QStringList{"0", "0", "0"}));
    QCOMPARE(c.configPreview->count(), previewLeft);
}

void RosterWindowTest::randomBotFromPools()
{
    MainControls& c = *m_roster->c;
    // The name pools are filled directly, not from the names files.
    c.alliedNamePool->appendLines({"Able", "Baker", "Charlie Brown"});
    c.axisNamePool->appendLines({"Hans", "Fritz"});
    clickButton(c.alliesOption);
    c.botNameBox->setEditText(QStringLiteral("typed"));
    // Allies, class 3, skill 5, allied position 2; then Axis, class 0, skill 8, axis position 1.
    m_roster->fakes.random.setNumbers({0.5f, 0.6f, 0.6f, 0.9f, 0.0f, 0.8f, 0.0f, 0.99f, 0.0f, 0.5f});

    clickButton(c.randomBotButton);
    clickButton(c.randomBotButton);

    // Random Bot ignores the typed name and the chosen class and takes both from the draws.
    QCOMPARE(itemTexts(c.rosterList), (QStringList{"Charlie Brown", "Fritz"}));
    QCOMPARE(c.rosterDataLines->lines(), (QStringList{"addbot 1 3 5 Charlie Brown", "addbot 2 0 8 Fritz"}));
    QCOMPARE(m_roster->counters(), (QStringList{"2", "1", "1"}));
    // Drawing does not touch the editors: the typed name stays, and class row 0 chosen with the
    // army stays current.
    QCOMPARE(c.botNameBox->currentText(), QStringLiteral("typed"));
    QCOMPARE(c.classList->currentRow(), 0);
}

void RosterWindowTest::drawnBotsNeverGetAnEmptyName_data()
{
    QTest::addColumn<QStringList>("alliedPool");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("dataLines");

    // Allies, class 0, skill 0, allied position 0.1 of the pool: the empty entry in front, were
    // the empty entries drawn from.
    const QStringList withEmpties{"", "Able", " ", "Baker", ""};
    // Empty and blank entries are skipped, so the draw lands on "Able".
    QTest::newRow("Random Bot skips empty entries")
        << withEmpties << "Command10" << QStringList{"Able"} << QStringList{"addbot 1 0 0 Able"};
    QTest::newRow("Fill Server skips empty entries") << withEmpties << "Command8" << QStringList{"Able", "Able"}
                                                     << QStringList{"addbot 1 0 0 Able", "addbot 1 0 0 Able"};
    // When every entry is empty or blank, the bot gets the default display and data names.
    QTest::newRow("only empty entries give the default names")
        << QStringList{"", "  ", ""} << "Command10" << QStringList{"ZuravAre "} << QStringList{"addbot 1 0 0 Zuravare"};
}

void RosterWindowTest::drawnBotsNeverGetAnEmptyName()
{
    QFETCH(QStringList, alliedPool);
    QFETCH(QString, button);
    QFETCH(QStringList, names);
    QFETCH(QStringList, dataLines);
    MainControls& c = *m_roster->c;
    // One place more than the bots expected. Because a drawn bot needs entries + 1 < maxPlayers,
    // max 2 lets Random Bot place one bot and max 3 lets Fill Server place two.
    c.maxPlayersEdit->setText(QString::number(names.size() + 1));
    c.alliedNamePool->appendLines(alliedPool);
    c.axisNamePool->appendLines({"Hans"});
    m_roster->fakes.random.setNumbers({0.5f, 0.0f, 0.0f, 0.1f, 0.0f});

    clickButton(m_roster->window()->findChild<QPushButton*>(button));

    QCOMPARE(itemTexts(c.rosterList), names);
    QCOMPARE(c.rosterDataLines->lines(), dataLines);
}

// With max players 10 and eight entries, one drawn bot fits (8 + 1 < 10). At nine entries the next
// draw is refused with "At Maxplayers", stopping one short of the add limit.
void RosterWindowTest::randomBotStopsOneShort()
{
    MainControls& c = *m_roster->c;
    c.maxPlayersEdit->setText(QStringLiteral("10"));
    for (int i = 0; i < 8; ++i)
        m_roster->addEntry(QStringLiteral("Able"), QStringLiteral("addbot 1 1 3 Able"));

    clickButton(c.randomBotButton);
    QCOMPARE(c.rosterList->count(), 9);
    QVERIFY(m_roster->fakes.messages.shown().isEmpty());

    clickButton(c.randomBotButton);
    QCOMPARE(c.rosterList->count(), 9);
    QCOMPARE(c.rosterDataLines->count(), 9);
    QCOMPARE(m_roster->fakes.messages.texts(), QStringList{"At Maxplayers"});
    QCOMPARE(m_roster->counters().first(), QStringLiteral("9"));
}

void RosterWindowTest::fillServer_data()
{
    QTest::addColumn<QString>("maxPlayers");
    QTest::addColumn<int>("entriesBefore");
    QTest::addColumn<int>("entriesAfter");
    QTest::addColumn<bool>("atMaxPlayers");

    // In these rows, Fill Server adds bots while entries + 1 < maxPlayers. So 10 fills to 9, and
    // 10.5 fills to 10 because 9 + 1 < 10.5. The 32,767-line cap stops 1e9.
    QTest::newRow("10") << "10" << 0 << 9 << false;
    QTest::newRow("10 with 8") << "10" << 8 << 9 << false;
    // "At Maxplayers" is expected only in the rows where not one bot could be added.
    QTest::newRow("10 with 9") << "10" << 9 << 9 << true;
    QTest::newRow("1") << "1" << 0 << 0 << true;
    QTest::newRow("2") << "2" << 0 << 1 << false;
    QTest::newRow("empty") << "" << 0 << 0 << true;
    QTest::newRow("not a number") << "x" << 0 << 0 << true;
    QTest::newRow("10.5") << "10.5" << 0 << 10 << false;
    QTest::newRow("more than the lists hold") << "1e9" << 0 << 32767 << false;
}

void RosterWindowTest::fillServer()
{
    QFETCH(QString, maxPlayers);
    QFETCH(int, entriesBefore);
    QFETCH(int, entriesAfter);
    QFETCH(bool, atMaxPlayers);
    MainControls& c = *m_roster->c;
    c.alliedNamePool->appendLines({"Able", "Baker"});
    c.axisNamePool->appendLines({"Hans"});
    // Only the pools and the random numbers decide each bot, so the loop below checks rules rather
    // than exact lines.
    m_roster->fakes.random.setNumbers({0.1f, 0.5f, 0.3f, 0.7f, 0.9f, 0.8f, 0.2f, 0.0f});
    c.maxPlayersEdit->setText(maxPlayers);
    for (int i = 0; i < entriesBefore; ++i)
        m_roster->addEntry(QStringLiteral("Auto"), QStringLiteral("addbot 0 0 4 Auto"));

    clickButton(c.fillServerButton);

    QCOMPARE(c.rosterList->count(), entriesAfter);
    QCOMPARE(c.rosterDataLines->count(), entriesAfter);
    QCOMPARE(m_roster->fakes.messages.texts(), atMaxPlayers ? QStringList{"At Maxplayers"} : QStringList{});
    int allied = 0;
    int axis = 0;
    // Each added line must split into exactly five fields, which holds because every pool name is
    // a single word. The display line is the name, the team is always 1 or 2 and never auto, and
    // the name comes from that army's pool.
    for (int i = entriesBefore; i < entriesAfter; ++i) {
        const QStringList fields = c.rosterDataLines->line(i).split(QLatin1Char(' '));
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields[4], c.rosterList->item(i)->text());
        QVERIFY2(fields[1] == "1" || fields[1] == "2", qPrintable(fields[1]));
        if (fields[1] == "1") {
            QVERIFY(fields[4] == "Able" || fields[4] == "Baker");
            ++allied;
        } else {
            QCOMPARE(fields[4], QStringLiteral("Hans"));
            ++axis;
        }
    }
    // The total includes the auto entries added before the fill, which count in neither army.
    QCOMPARE(m_roster->counters(),
             (QStringList{QString::number(entriesAfter), QString::number(allied), QString::number(axis)}));
}

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(RosterWindowTest)
#include "roster_window_test.moc"
