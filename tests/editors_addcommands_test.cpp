/*
 * Tests the additional-commands editor that EditorFixture opens over a settings file. The editor
 * shows the stored AddCommands line or an empty one. Every way of closing stores the typed line,
 * but only OK and Enter also pass it to the run's values. Blanks around the line do not survive a
 * read back, and pasted lines end up stored as one line. The checks read both the fixture's stored
 * value and the exact bytes of the settings file.
 */
#include "editors_fixture.h"
#include "support/FileBytes.h"
#include "widgets/editors/AdditionalCommandsDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class AddCommandsEditorTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheStoredLine();
    void firstUseShowsAnEmptyLine();
    void closing_data();
    void closing();
    void blanksAroundTheLineAreLostOnReadBack();
    void pastedLinesAreStoredAsOneLine();
};

void AddCommandsEditorTest::showsTheStoredLine()
{
    EditorFixture fixture;
    fixture.setting(QStringLiteral("AddCommands"), QStringLiteral("-nomaster -heapsize 256000"));

    auto editor = openEditor<AdditionalCommandsDialog>(fixture);

    QCOMPARE(editor->objectName(), QStringLiteral("frmaddcommands"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Additional Commands"));
    QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Space Between Commands"));
    // Compared with its two trailing blanks.
    QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Ex. -nomaster -heapsize 256000 -noipx  "));
    QCOMPARE(control<QLineEdit>(editor.get(), "txtcommands")->text(), QStringLiteral("-nomaster -heapsize 256000"));
}

void AddCommandsEditorTest::firstUseShowsAnEmptyLine()
{
    EditorFixture fixture;
    auto editor = openEditor<AdditionalCommandsDialog>(fixture);
    QCOMPARE(control<QLineEdit>(editor.get(), "txtcommands")->text(), QString());

    clickButton(editor.get(), "CancelButton");

    // Cancel writes the key even on first use with nothing typed; the bytes show the key spelled
    // Addcommands with an empty value.
    QCOMPARE(readBytes(fixture.settingsFile()), QByteArray("[ZuravAre]\r\nAddcommands=\r\n"));
}

void AddCommandsEditorTest::closing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("updatesMainWindow");

    // Every row stores the typed line; updatesMainWindow says whether the run's line changes too.
    QTest::newRow("OK") << "OK"
                        << "-nomaster -noipx" << true;
    QTest::newRow("Enter acts as OK") << "Enter"
                                      << "-noipx" << true;
    QTest::newRow("Cancel stores but keeps the run's line") << "Cancel"
                                                            << "-nomaster -noipx" << false;
    QTest::newRow("Cancel on a cleared box stores it empty") << "Cancel"
                                                             << "" << false;
    QTest::newRow("Escape acts as Cancel") << "Escape"
                                           << "-noipx" << false;
    QTest::newRow("close box acts as Cancel") << "close box"
                                              << "-noipx" << false;
}

void AddCommandsEditorTest::closing()
{
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(bool, updatesMainWindow);

    EditorFixture fixture;
    fixture.setting(QStringLiteral("AddCommands"), QStringLiteral("-old"));
    // The run's line starts as "-old", so the check below can tell whether closing replaced it.
    fixture.values.additionalCommands = QStringLiteral("-old");
    auto editor = openEditor<AdditionalCommandsDialog>(fixture);
    QLineEdit* box = control<QLineEdit>(editor.get(), "txtcommands");
    box->setText(typed);

    // endEditorBy closes the editor in the way that action names.
    endEditorBy(editor.get(), action, box);

    QVERIFY(!editor->isVisible());
    QCOMPARE(fixture.stored(QStringLiteral("AddCommands")), typed);
    QCOMPARE(fixture.values.additionalCommands, updatesMainWindow ? typed : QStringLiteral("-old"));
}

void AddCommandsEditorTest::blanksAroundTheLineAreLostOnReadBack()
{
    EditorFixture fixture;
    auto editor = openEditor<AdditionalCommandsDialog>(fixture);
    control<QLineEdit>(editor.get(), "txtcommands")->setText(QStringLiteral("  -nomaster  "));
    clickButton(editor.get(), "OKButton");
    // The run keeps the blanks exactly as typed.
    QCOMPARE(fixture.values.additionalCommands, QStringLiteral("  -nomaster  "));

    auto reopened = openEditor<AdditionalCommandsDialog>(fixture);

    // Reading the file back drops them: "  -nomaster  " is shown again as "-nomaster".
    QCOMPARE(control<QLineEdit>(reopened.get(), "txtcommands")->text(), QStringLiteral("-nomaster"));
}

// Commands copied from a web page come a line each; the settings file gets them on one line, and
// no line of its own that could pass for another key.
void AddCommandsEditorTest::pastedLinesAreStoredAsOneLine()
{
    EditorFixture fixture;
    auto editor = openEditor<AdditionalCommandsDialog>(fixture);
    QLineEdit* box = control<QLineEdit>(editor.get(), "txtcommands");
    // Two lines, each ending in CR LF, as they would come from a web page.
    QGuiApplication::clipboard()->setText(QStringLiteral("-nomaster\r\nmaxplayers=2\r\n"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);

    clickButton(editor.get(), "OKButton");

    // The line break between the commands became one space, and the final one was dropped.
    QCOMPARE(fixture.values.additionalCommands, QStringLiteral("-nomaster maxplayers=2"));
    // The exact bytes show a single line, so "maxplayers=2" cannot be read as a key of its own.
    QCOMPARE(readBytes(fixture.settingsFile()), QByteArray("[ZuravAre]\r\nAddcommands=-nomaster maxplayers=2\r\n"));
}

QTEST_MAIN(AddCommandsEditorTest)
#include "editors_addcommands_test.moc"
