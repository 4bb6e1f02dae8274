/*
 * Drives the main window with the keyboard alone. init() starts the window through a
 * LoaderFixture, activates it and clears the fake message log. press() sends each key where the
 * keyboard is: to an open popup menu, otherwise to the focused widget, otherwise to the window.
 * The tests check the Tab cycle of each panel after its caption is clicked, arrow-key movement
 * between the team options, Alt access keys, menu items chosen by key, and captions or links
 * pressed with Space or Enter. whenModalShown closes any dialog that opens with Escape, and the
 * fake desktop records any address asked to open.
 */
#include "logic/program/WebAddresses.h"
#include "support/LoaderFixture.h"
#include "support/ModalDialogs.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/window/MainControls.h"

#include <QtTest>
#include <QtWidgets>

// The main window without the mouse: the Tab key visits every control of each panel in reading
// order, the team options answer the arrow keys, the menus open with their access keys, and the
// tab captions and links answer Space and Enter.
class KeyboardMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so every test starts with a new window in the same state.
    void init();
    void cleanup();

    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
    void arrowKeysChooseTheTeam();
    void menuAccessKeysOpenTheirMenus_data();
    void menuAccessKeysOpenTheirMenus();
    void menuItemsByKeyboard_data();
    void menuItemsByKeyboard();
    void captionsAnswerSpaceAndEnter_data();
    void captionsAnswerSpaceAndEnter();

private:
    // Gives the typed controls of the running window, held by the fixture.
    MainControls& c() const { return m_loader->controls(); }
    // Finds a panel by object name anywhere in the window; gives null if no child has that name.
    QWidget* panel(const QString& name) const { return m_loader->window()->findChild<QWidget*>(name); }
    // Presses a key where the keyboard is: on the open menu, or else on the focused control.
    void press(QKeyCombination key) const;

    // Owns the fixture and the window it started; reset in cleanup().
    std::unique_ptr<LoaderFixture> m_loader;
};

namespace {
// The tab captions form the first stops of every panel's Tab cycle and the action buttons the
// last, with the shown panel's controls in between.
const QStringList TabRow{"Label52", "Label59", "Label60", "Label54", "Label53"};
const QStringList ActionButtons{"Command3", "Command7", "Command4", "Command5"};

QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Every control that can take the focus now, in any way.
QStringList focusableControls(QWidget* window)
{
    QStringList controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy())
            controls.append(widget->objectName());
    }
    controls.sort();
    return controls;
}
} // namespace

void KeyboardMainWindowTest::init()
{
    m_loader = std::make_unique<LoaderFixture>();
    m_loader->writeGameFolder();
    m_loader->writeSettings({{"term", "1"}, {"AppPath", m_loader->gameFolder()}, {"AppName", "hl.exe"}});
    MainWindow& window = m_loader->startWindow();
    // Focus is tracked only inside the active window, so the window is activated before any key is
    // sent. QVERIFY works here because init() returns void.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Drops any messages recorded while the window started.
    m_loader->fakes.messages.clear();
}

void KeyboardMainWindowTest::cleanup()
{
    m_loader.reset();
}

// An open menu takes the keyboard, so the popup is tried first. Otherwise the key goes to the
// focused widget, or to the window when no widget is focused.
void KeyboardMainWindowTest::press(QKeyCombination key) const
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = m_loader->window();
    // The combination is split because keyClick takes the key and its modifiers apart.
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

// Each row names the caption to click, the panel it shows, and that panel's Tab order. For Frame4
// the full cycle is 5 captions, 7 controls and 4 buttons, so 16 stops.
void KeyboardMainWindowTest::tabVisitsEveryControlInReadingOrder_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("controls");

    QTest::newRow("Bot Information") << "Label52"
                                     << "Frame1"
                                     << QStringList{"lstbots",  "Command6",      "Command2",    "Command1",
                                                    "Command8", "Command10",     "command9",    "optauto",
                                                    "lstclass", "cboalliedname", "txtbotskill", "txtbotdefaultskill"};
    QTest::newRow("Zuravare Options") << "Label59"
                                      << "Frame3"
                                      << QStringList{"chkrank",
                                                     "chkbotsdontshoot",
                                                     "chkobserver",
                                                     "chkrobotmode",
                                                     "chkgunmode",
                                                     "chkpistolonly",
                                                     "chkformsquads",
                                                     "chkgrenadeonly",
                                                     "chkknifeonly",
                                                     "chkbotchat",
                                                     "chkfriendlyfiremode",
                                                     "cbobloodmode",
                                                     "cboghostmode",
                                                     "txtmaxbodies",
                                                     "txtthrowgrenade",
                                                     "txtcyclefreq",
                                                     "txtscorefactor",
                                                     "txtdangerfactor",
                                                     "txtlearnrate",
                                                     "txtmaxreaction",
                                                     "txtminreaction",
                                                     "Text1",
                                                     "Label49"};
    QTest::newRow("Day of Defeat Options")
        << "Label60"
        << "Frame2" << QStringList{"txtmaxplayers", "txttimelimit", "txtfraglimit", "txtmaxteamkills", "txtrespawntime",
                                   "cbofall",       "chkff",        "chkflash",     "chkautocross",    "chkcutscenes",
                                   "chkdeathmsg",   "chkteamlimit", "chkclanmode",  "chkfootsteps",    "Text2",
                                   "Label40",       "Command11",    "Command12",    "Command13",       "Command14"};
    QTest::newRow("Dedicated Server Options")
        << "Label54"
        << "Frame4"
        << QStringList{"chkdserver", "chkaddcommand", "chksecure", "chklan", "txtmaxbots", "txtminbots", "txtpassword"};
}

// With every control enabled, Tab from the first tab caption goes round the tab row, the
// panel's controls and the action buttons and back; Shift+Tab goes back the same way.
void KeyboardMainWindowTest::tabVisitsEveryControlInReadingOrder()
{
    QFETCH(QString, tab);
    QFETCH(QString, panel);
    QFETCH(QStringList, controls);

    // Tab and focusableControls both skip disabled widgets, so these four are enabled to take
    // their place in the order.
    for (QWidget* control :
         std::initializer_list<QWidget*>{c().classList, c().updateBotButton, c().respawnTimeEdit, c().passwordEdit})
        control->setEnabled(true);
    // The panel is switched with the mouse so that the keyboard walk starts on the right panel.
    QTest::mouseClick(m_loader->window()->findChild<ClickableLabel*>(tab), Qt::LeftButton);
    QVERIFY(this->panel(panel)->isVisible());

    const QStringList expected = TabRow + controls + ActionButtons;
    c().botInformationTab->setFocus(Qt::TabFocusReason);
    QStringList visited{focusName()};
    // Pressing Tab once per expected stop must end back on Label52, which shows that the cycle is
    // closed.
    for (int i = 0; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        visited.append(focusName());
    }
    QCOMPARE(visited, expected + QStringList{"Label52"});
    // Shift+Tab from Label52 must wrap to Command5, the last action button.
    press(Qt::SHIFT | Qt::Key_Backtab);
    QCOMPARE(focusName(), ActionButtons.last());

    // Nothing that can take the focus is left out; the other team options are reached with the
    // arrow keys from the one in the row.
    QStringList reached = expected;
    // In Frame1, optauto stands in the Tab cycle for the team options, while optallies and optaxis
    // can take the focus but lie outside it.
    if (panel == QLatin1String("Frame1"))
        reached << "optallies"
                << "optaxis";
    reached.sort();
    QCOMPARE(focusableControls(m_loader->window()), reached);
}

// The team options are one stop of the Tab key; the arrow keys move between them, Space chooses.
void KeyboardMainWindowTest::arrowKeysChooseTheTeam()
{
    // The walk starts on the option in the Tab row, with no team chosen yet.
    c().autoTeamOption->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("optallies"));
    // Down only moves the focus here; nothing is chosen until Space.
    QVERIFY(!c().alliesOption->isChecked());
    press(Qt::Key_Space);
    QVERIFY(c().alliesOption->isChecked());
    // Choosing a team enables the class list.
    QVERIFY(c().classList->isEnabled());
    // Once a team is chosen, the arrows choose as they move.
    press(Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("optaxis"));
    QVERIFY(c().axisOption->isChecked());
    // The class list is refilled for the chosen team, so its first entry now names the axis side.
    QCOMPARE(c().classList->item(0)->text(), QStringLiteral("Random Axis"));

    // On to the class list, which now takes the focus, and down to a class.
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("lstclass"));
    press(Qt::Key_Down);
    QCOMPARE(c().classList->currentItem()->text(), QStringLiteral("Grenadier"));
}

// Each row gives a letter, pressed with Alt in the test, and the object name of the menu that
// should pop up.
void KeyboardMainWindowTest::menuAccessKeysOpenTheirMenus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");

    QTest::newRow("Alt+F") << int(Qt::Key_F) << "mnufile";
    QTest::newRow("Alt+O") << int(Qt::Key_O) << "mnuoptions";
    QTest::newRow("Alt+C") << int(Qt::Key_C) << "mnuconfigure";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "mnuHelp";
}

void KeyboardMainWindowTest::menuAccessKeysOpenTheirMenus()
{
    QFETCH(int, key);
    QFETCH(QString, menu);

    press(Qt::ALT | Qt::Key(key));
    // QTRY_VERIFY waits while events are processed, because the popup may appear only after the
    // key event has been handled.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Escape must close only the menu, not the window.
    QVERIFY(m_loader->window()->isVisible());
}

// Each row lists the keys to press in turn. An empty panel means the window should be hidden, as
// after File, Exit, and an empty dialog means none should open. For example, Alt+C, Down, Down,
// Return opens mnuconfigure, moves two items and shows Frame2.
void KeyboardMainWindowTest::menuItemsByKeyboard_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("shownPanel");
    QTest::addColumn<QString>("openedDialog");

    QTest::newRow("Configure, Day of Defeat Options")
        << QList<QKeyCombination>{Qt::ALT | Qt::Key_C, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "Frame2"
        << "";
    QTest::newRow("Configure, Zuravare Options")
        << QList<QKeyCombination>{Qt::ALT | Qt::Key_C, Qt::Key_Down, Qt::Key_Return} << "Frame3"
        << "";
    QTest::newRow("Options, Set Paths") << QList<QKeyCombination>{Qt::ALT | Qt::Key_O, Qt::Key_Return} << "Frame1"
                                        << "frmsetpath";
    QTest::newRow("Help, About") << QList<QKeyCombination>{Qt::ALT | Qt::Key_H, Qt::Key_Down, Qt::Key_Return}
                                 << "Frame1"
                                 << "frmAbout";
    QTest::newRow("File, Exit") << QList<QKeyCombination>{Qt::ALT | Qt::Key_F, Qt::Key_X} << ""
                                << "";
}

// A menu item chosen with the keyboard does what its click does; a dialog it opens is closed
// with Escape.
void KeyboardMainWindowTest::menuItemsByKeyboard()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, shownPanel);
    QFETCH(QString, openedDialog);

    QString opened;
    // The handler records the dialog's name and closes it with Escape, so a modal dialog cannot
    // stall the test. The test then waits for *dialogClosed.
    const auto dialogClosed = whenModalShown([&opened](QWidget* dialog) {
        opened = dialog->objectName();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    press(keys.first());
    // Every key after the first must reach the open menu, so the test waits for the popup before
    // each one, and press() then sends the key to it.
    for (const QKeyCombination key : keys.mid(1)) {
        QTRY_VERIFY(QApplication::activePopupWidget());
        press(key);
    }
    // The wait runs only when a dialog is expected; otherwise the handler never runs.
    if (!openedDialog.isEmpty())
        QTRY_VERIFY(*dialogClosed);
    QCOMPARE(opened, openedDialog);
    // No modal dialog or menu may stay open after the chosen item has run.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // Choosing Exit must leave the window hidden; every other row keeps it shown with its panel
    // visible.
    QCOMPARE(m_loader->window()->isVisible(), !shownPanel.isEmpty());
    if (!shownPanel.isEmpty())
        QVERIFY(panel(shownPanel)->isVisible());
}

// Each row gives the caption to focus, the key to press, the panel shown afterwards, any dialog
// opened and any address the fake desktop was asked to open. For example, Label53 with Space opens
// frmmapcycle while Frame1 stays shown.
void KeyboardMainWindowTest::captionsAnswerSpaceAndEnter_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shownPanel");
    QTest::addColumn<QString>("openedDialog");
    QTest::addColumn<QString>("openedAddress");

    QTest::newRow("Zuravare Options, Space") << "Label59" << int(Qt::Key_Space) << "Frame3"
                                             << ""
                                             << "";
    QTest::newRow("Dedicated Server Options, Enter") << "Label54" << int(Qt::Key_Return) << "Frame4"
                                                     << ""
                                                     << "";
    QTest::newRow("Map Cycle, Space") << "Label53" << int(Qt::Key_Space) << "Frame1"
                                      << "frmmapcycle"
                                      << "";
    QTest::newRow("bot add-on link, Enter") << "Label49" << int(Qt::Key_Return) << "Frame3"
                                            << "" << QString::fromLatin1(WebAddresses::BotSite);
}

void KeyboardMainWindowTest::captionsAnswerSpaceAndEnter()
{
    QFETCH(QString, caption);
    QFETCH(int, key);
    QFETCH(QString, shownPanel);
    QFETCH(QString, openedDialog);
    QFETCH(QString, openedAddress);

    auto* label = m_loader->window()->findChild<ClickableLabel*>(caption);
    // A hidden widget cannot take the focus, so a caption that is not shown is made visible first
    // by clicking botOptionsTab.
    if (!label->isVisible())
        QTest::mouseClick(c().botOptionsTab, Qt::LeftButton);
    label->setFocus(Qt::TabFocusReason);
    QVERIFY(label->hasFocus());

    QString opened;
    const auto dialogClosed = whenModalShown([&opened](QWidget* dialog) {
        opened = dialog->objectName();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    press(Qt::Key(key));
    if (!openedDialog.isEmpty())
        QTRY_VERIFY(*dialogClosed);
    QCOMPARE(opened, openedDialog);
    QVERIFY(panel(shownPanel)->isVisible());

    QStringList addresses;
    // Collects every request the fake desktop received; the row expects exactly its one address,
    // or none.
    for (const OpenRequest& request : m_loader->fakes.desktop.opened())
        addresses.append(request.fileOrAddress);
    QCOMPARE(addresses, openedAddress.isEmpty() ? QStringList() : QStringList{openedAddress});
}

// Creates the QApplication that widgets need and runs every slot.
QTEST_MAIN(KeyboardMainWindowTest)
#include "keyboard_main_window_test.moc"
