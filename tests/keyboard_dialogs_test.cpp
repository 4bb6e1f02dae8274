/*
 * Checks that each dialog the main window makes can be driven from the keyboard alone. Before each
 * test, init() uses a LoaderFixture to write a game folder, pictures and settings, then starts the
 * main window; cleanup() drops the fixture. open() builds the named dialog against that window
 * with makeDialog, shows it and makes it the active window. Three data-driven tests then check
 * three things: the focus right after opening, a closed Tab cycle compared against a listed order
 * and a sorted inventory of focusable widgets, and what Enter or Escape does, read from the fake
 * message log and the dialog's result.
 */
#include "support/LoaderFixture.h"

#include <QtTest>
#include <QtWidgets>

// Every dialog without the mouse: the Tab key visits its controls in reading order, Enter acts
// as OK (a multi-line text box keeps Enter for its line breaks) and Escape as Cancel.
class KeyboardDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so every row starts from a new fixture and a newly started main
    // window.
    void init();
    void cleanup();

    void opensWithTheFocusOnItsFirstControl_data();
    void opensWithTheFocusOnItsFirstControl();
    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
    void enterIsOkAndEscapeIsCancel_data();
    void enterIsOkAndEscapeIsCancel();

private:
    // The dialog, made as the main window makes it, shown and active.
    std::unique_ptr<QDialog> open(const QString& name);

    // Owns the fixture and, through it, the window the dialogs are made for; resetting it in
    // cleanup() keeps one test's state out of the next.
    std::unique_ptr<LoaderFixture> m_loader;
};

namespace {
QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Every control of the dialog that can take the focus, in any way.
QStringList focusableControls(QWidget* dialog)
{
    QStringList controls;
    // Counts a widget only if it is visible, enabled and accepts focus. A widget with a focus
    // proxy hands its focus on to that proxy, which is counted by itself.
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy())
            controls.append(widget->objectName());
    }
    // findChildren gives no reading order, so the list is sorted and compared as a set.
    controls.sort();
    return controls;
}

// StaysOpen marks a key the focused control used up: the dialog neither accepted nor rejected.
enum class Outcome { Accepted, Rejected, StaysOpen };
} // namespace

// Registers Outcome with the meta-type system so addColumn<Outcome> and QFETCH can carry it.
Q_DECLARE_METATYPE(Outcome)

void KeyboardDialogsTest::init()
{
    // The folder, pictures and settings are written before startWindow, so the window it starts
    // can find them.
    m_loader = std::make_unique<LoaderFixture>();
    m_loader->writeGameFolder();
    m_loader->writePictures();
    m_loader->writeSettings({{"term", "1"},
                             {"AppPath", m_loader->gameFolder()},
                             {"AppName", "hl.exe"},
                             {"AddCommands", "-nomaster"},
                             {"FirstMap", "dod_anzio"}});
    m_loader->startWindow();
}

void KeyboardDialogsTest::cleanup()
{
    m_loader.reset();
}

// QApplication::focusWidget reports focus only inside the active window, so the dialog is shown
// and activated before any focus check.
std::unique_ptr<QDialog> KeyboardDialogsTest::open(const QString& name)
{
    std::unique_ptr<QDialog> dialog = makeDialog(name, *m_loader->window());
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    // QVERIFY returns without a value and cannot be used in a function returning a pointer, so a
    // failed activation is only logged and the later comparisons fail instead.
    if (!QTest::qWaitForWindowActive(dialog.get()))
        qWarning("%s was not activated", qPrintable(name));
    return dialog;
}

// Gives the control expected to hold the focus just after opening, which need not be the first Tab
// stop: frmlaunchcommand opens on cmdclose, while its Tab cycle starts at txtlaunchcommand.
void KeyboardDialogsTest::opensWithTheFocusOnItsFirstControl_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focus");

    QTest::newRow("frmmapcycle") << "frmmapcycle"
                                 << "FileMaps";
    QTest::newRow("frmmotd") << "frmmotd"
                             << "txtmotd";
    QTest::newRow("frmbotnames") << "frmbotnames"
                                 << "txtallied";
    QTest::newRow("frmaddcommands") << "frmaddcommands"
                                    << "txtcommands";
    QTest::newRow("frmsetpath") << "frmsetpath"
                                << "txtpath";
    QTest::newRow("frmFYI") << "frmFYI"
                            << "Text1";
    // The links stand before "Ok", but Enter right after opening closes the box.
    QTest::newRow("frmAbout") << "frmAbout"
                              << "Command1";
    QTest::newRow("frmlaunchcommand") << "frmlaunchcommand"
                                      << "cmdclose";
}

void KeyboardDialogsTest::opensWithTheFocusOnItsFirstControl()
{
    QFETCH(QString, dialog);
    QFETCH(QString, focus);

    const std::unique_ptr<QDialog> shown = open(dialog);
    QCOMPARE(focusName(), focus);
}

// controls is the full Tab cycle starting from its first stop. reachedByArrows lists focusable
// controls that Tab passes over, such as optcs beside opthl in frmsetpath.
void KeyboardDialogsTest::tabVisitsEveryControlInReadingOrder_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("reachedByArrows");

    QTest::newRow("frmmapcycle") << "frmmapcycle"
                                 << QStringList{"FileMaps", "Command2", "Command8",    "Command3", "Command4",
                                                "Command7", "lstmaps",  "Command5",    "Command6", "filewaypoint",
                                                "Command1", "OKButton", "CancelButton"}
                                 << QStringList();
    QTest::newRow("frmmotd") << "frmmotd" << QStringList{"txtmotd", "Command1", "OKButton", "CancelButton"}
                             << QStringList();
    QTest::newRow("frmbotnames") << "frmbotnames"
                                 << QStringList{"txtallied", "txtaxis", "Command1", "OKButton", "CancelButton"}
                                 << QStringList();
    QTest::newRow("frmaddcommands") << "frmaddcommands" << QStringList{"txtcommands", "OKButton", "CancelButton"}
                                    << QStringList();
    QTest::newRow("frmsetpath") << "frmsetpath"
                                << QStringList{"txtpath", "Command1", "opthl", "OKButton", "CancelButton"}
                                << QStringList{"optcs"};
    QTest::newRow("frmFYI") << "frmFYI" << QStringList{"Text1", "chkterm", "Command1"} << QStringList();
    QTest::newRow("frmAbout") << "frmAbout" << QStringList{"Label2", "lblDisclaimer", "Label5", "Command1"}
                              << QStringList();
    QTest::newRow("frmlaunchcommand") << "frmlaunchcommand" << QStringList{"txtlaunchcommand", "cmdcopy", "cmdclose"}
                                      << QStringList();
}

void KeyboardDialogsTest::tabVisitsEveryControlInReadingOrder()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, reachedByArrows);

    const std::unique_ptr<QDialog> shown = open(dialog);
    // Focus is placed on the first stop directly instead of relying on the opening focus, which
    // for frmAbout is Command1, the last stop.
    shown->findChild<QWidget*>(controls.first())->setFocus(Qt::TabFocusReason);
    QStringList visited{focusName()};
    // One Tab for each control should come back to the start. For frmmotd, 4 presses give 5 names,
    // ending again at txtmotd.
    for (int i = 0; i < controls.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(focusName());
    }
    QCOMPARE(visited, controls + QStringList{controls.first()});
    // Shift+Tab from the first stop must wrap to the last, so the cycle runs backwards as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), controls.last());

    // The Tab stops plus the arrow-only controls must match every focusable widget, so no control
    // is left unreachable.
    QStringList reached = controls + reachedByArrows;
    reached.sort();
    QCOMPARE(focusableControls(shown.get()), reached);
}

// question is the one message text expected after the key, empty meaning no message. In "map
// cycle, Enter", Enter with the opening focus on FileMaps asks "Save Map Cycle?", the fake answers
// Yes, and the dialog is accepted.
void KeyboardDialogsTest::enterIsOkAndEscapeIsCancel_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focus"); // empty: the control that has the focus when it opens
    QTest::addColumn<int>("key");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("question");

    // Key_Return is the main Enter key. Both keys are held as int to fit the int column and are
    // turned back into Qt::Key when pressed.
    const int enter = Qt::Key_Return;
    const int escape = Qt::Key_Escape;
    QTest::newRow("map cycle, Enter") << "frmmapcycle"
                                      << "" << enter << Outcome::Accepted << "Save Map Cycle?";
    QTest::newRow("map cycle, Enter on Save") << "frmmapcycle"
                                              << "Command1" << enter << Outcome::Accepted << "Save Map Cycle?";
    QTest::newRow("map cycle, Escape") << "frmmapcycle"
                                       << "lstmaps" << escape << Outcome::Rejected << "";
    QTest::newRow("MOTD, Enter in the text") << "frmmotd"
                                             << "" << enter << Outcome::StaysOpen << "";
    QTest::newRow("MOTD, Enter on Cancel") << "frmmotd"
                                           << "CancelButton" << enter << Outcome::Accepted << "Save MOTD?";
    QTest::newRow("MOTD, Escape in the text") << "frmmotd"
                                              << "" << escape << Outcome::Rejected << "";
    QTest::newRow("bot names, Enter on Save") << "frmbotnames"
                                              << "Command1" << enter << Outcome::Accepted << "Save Bot Names?";
    QTest::newRow("bot names, Escape") << "frmbotnames"
                                       << "txtaxis" << escape << Outcome::Rejected << "";
    QTest::newRow("additional commands, Enter") << "frmaddcommands"
                                                << "" << enter << Outcome::Accepted << "";
    QTest::newRow("additional commands, Escape") << "frmaddcommands"
                                                 << "" << escape << Outcome::Rejected << "";
    QTest::newRow("game path, Enter") << "frmsetpath"
                                      << "" << enter << Outcome::Accepted << "";
    QTest::newRow("game path, Escape") << "frmsetpath"
                                       << "" << escape << Outcome::Rejected << "";
    QTest::newRow("notice, Enter") << "frmFYI"
                                   << "" << enter << Outcome::Accepted << "";
    QTest::newRow("notice, Escape") << "frmFYI"
                                    << "" << escape << Outcome::Rejected << "";
    QTest::newRow("About, Enter") << "frmAbout"
                                  << "" << enter << Outcome::Accepted << "";
    QTest::newRow("About, Escape") << "frmAbout"
                                   << "" << escape << Outcome::Rejected << "";
    QTest::newRow("launch command, Enter") << "frmlaunchcommand"
                                           << "" << enter << Outcome::Accepted << "";
    QTest::newRow("launch command, Enter in the line") << "frmlaunchcommand"
                                                       << "txtlaunchcommand" << enter << Outcome::Accepted << "";
    QTest::newRow("launch command, Escape") << "frmlaunchcommand"
                                            << "" << escape << Outcome::Rejected << "";
}

void KeyboardDialogsTest::enterIsOkAndEscapeIsCancel()
{
    QFETCH(QString, dialog);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Outcome, outcome);
    QFETCH(QString, question);

    const std::unique_ptr<QDialog> shown = open(dialog);
    // An empty focus column keeps whatever control the dialog opened on.
    if (!focus.isEmpty())
        shown->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
    QVERIFY(QApplication::focusWidget());
    QWidget* focused = QApplication::focusWidget();
    // Only a QPlainTextEdit is expected to keep Enter, so its block count is recorded to detect
    // the line break afterwards.
    auto* text = qobject_cast<QPlainTextEdit*>(focused);
    const int linesBefore = text ? text->blockCount() : 0;
    // The log is cleared so only messages caused by this key press are compared, and the queued
    // Yes answers a save question if one comes.
    m_loader->fakes.messages.clear();
    m_loader->fakes.messages.answerNext(MessageAnswer::Yes);

    // The key goes to the focused control, as a real key press would, so that control may use it
    // before the dialog's default button does.
    QTest::keyClick(focused, Qt::Key(key));

    QCOMPARE(m_loader->fakes.messages.texts(), question.isEmpty() ? QStringList() : QStringList{question});
    // A closed dialog is no longer visible. Its result is compared only then, because an open
    // dialog has no settled result.
    QCOMPARE(shown->isVisible(), outcome == Outcome::StaysOpen);
    if (outcome != Outcome::StaysOpen)
        QCOMPARE(shown->result(), outcome == Outcome::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // What stays open is a text box that took Enter as a line break.
    if (outcome == Outcome::StaysOpen) {
        // A StaysOpen row must have a plain text box in focus, and exactly one more block means
        // Enter added one line.
        QVERIFY(text);
        QCOMPARE(text->blockCount(), linesBefore + 1);
    }
}

// QTEST_MAIN creates the QApplication that widgets and focus need, then runs every slot.
QTEST_MAIN(KeyboardDialogsTest)
#include "keyboard_dialogs_test.moc"
