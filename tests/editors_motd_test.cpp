/*
 * Drives the MOTD editor against a real dod/motd.txt under the fixture's game folder. The tests
 * cover how the file loads into the txtmotd box, how the Command1 button writes the box back, what
 * happens when the file is missing or the path is a folder, and how each way of closing decides
 * whether to ask and to save. Each test builds its own fixture, stores the game folder, writes the
 * starting bytes, opens the editor with openEditor and finds controls by object name. Message
 * boxes go to the fakes, which record texts and titles and give the answer queued by answerNext,
 * so the answer is queued before the action that asks.
 */
#include "editors_fixture.h"
#include "widgets/editors/MotdEditor.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

class MotdEditorTest : public QObject {
    Q_OBJECT

private slots:
    void opensTheFileLineByLine();
    void openAndSaveKeepsTheFile_data();
    void openAndSaveKeepsTheFile();
    void lineBreaksInTheBoxSaveAsCrLf_data();
    void lineBreaksInTheBoxSaveAsCrLf();
    void emptyBoxSavesAnEmptyFile();
    void missingFileOpensEmptyAndSavingCreatesIt();
    void closing_data();
    void closing();
    void unwritableFileKeepsTheDialogOpen();
};

// The file has no line end after its last line, and the box shows the bytes' lines as they are. A
// file that is present gives no message at all.
void MotdEditorTest::opensTheFileLineByLine()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(QStringLiteral("dod/motd.txt"), "Welcome\r\nNo camping");

    auto editor = openEditor<MotdEditor>(fixture);

    QCOMPARE(editor->objectName(), QStringLiteral("frmmotd"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Change MOTD"));
    QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Change and Press Save"));
    QCOMPARE(textBoxText(control<QPlainTextEdit>(editor.get(), "txtmotd")), QStringLiteral("Welcome\r\nNo camping"));
    QCOMPARE(fixture.fakes.messages.texts(), QStringList());
}

// Each row pairs the bytes on disk with the bytes a save must leave. Bare LF becomes CR LF, a last
// line gains CR LF, and empty lines, inside or at the end, are kept. For example, "one\n\ntwo\n\n"
// is four lines, two of them empty, and saves as "one\r\n\r\ntwo\r\n\r\n".
void MotdEditorTest::openAndSaveKeepsTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("CR LF lines") << QByteArray("one\r\ntwo\r\n") << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("empty lines inside and at the end")
        << QByteArray("one\r\n\r\ntwo\r\n\r\n") << QByteArray("one\r\n\r\ntwo\r\n\r\n");
    QTest::newRow("bare LF line ends") << QByteArray("one\ntwo\n") << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("no line end after the last line") << QByteArray("one\r\ntwo") << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("one empty line") << QByteArray("\r\n") << QByteArray("\r\n");
    QTest::newRow("two empty lines") << QByteArray("\r\n\r\n") << QByteArray("\r\n\r\n");
    QTest::newRow("one empty line, bare LF") << QByteArray("\n") << QByteArray("\r\n");
    QTest::newRow("bare LF lines with empty lines inside and at the end")
        << QByteArray("one\n\ntwo\n\n") << QByteArray("one\r\n\r\ntwo\r\n\r\n");
    QTest::newRow("two empty lines, bare LF") << QByteArray("\n\n") << QByteArray("\r\n\r\n");
}

// Saving writes the lines shown, each ended by CR LF, and nothing more: a second open-and-save
// changes nothing.
void MotdEditorTest::openAndSaveKeepsTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(QStringLiteral("dod/motd.txt"), file);

    clickButton(openEditor<MotdEditor>(fixture).get(), "Command1");
    QCOMPARE(fixture.gameFile(QStringLiteral("dod/motd.txt")), saved);

    // The second open reads the bytes the first save wrote, so an equal result shows that saving
    // is stable.
    clickButton(openEditor<MotdEditor>(fixture).get(), "Command1");
    QCOMPARE(fixture.gameFile(QStringLiteral("dod/motd.txt")), saved);
}

void MotdEditorTest::lineBreaksInTheBoxSaveAsCrLf_data()
{
    // Pasted between two typed words; none for Shift+Enter, which the box takes as a line break of
    // its own (U+2028).
    QTest::addColumn<QString>("pasted");

    QTest::newRow("Shift+Enter") << QString();
    QTest::newRow("line separator") << QStringLiteral("\u2028");
    QTest::newRow("paragraph separator") << QStringLiteral("\u2029");
    QTest::newRow("lone CR") << QStringLiteral("\r");
    QTest::newRow("CR LF") << QStringLiteral("\r\n");
    QTest::newRow("bare LF") << QStringLiteral("\n");
}

// Whatever ends a line in the box, the file gets CR LF there, and no other byte.
void MotdEditorTest::lineBreaksInTheBoxSaveAsCrLf()
{
    QFETCH(QString, pasted);
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(QStringLiteral("dod/motd.txt"), "old\r\n");
    auto editor = openEditor<MotdEditor>(fixture);
    QPlainTextEdit* box = control<QPlainTextEdit>(editor.get(), "txtmotd");
    box->clear();
    box->setFocus();

    QTest::keyClicks(box, QStringLiteral("Welcome"));
    // An empty row stands for Shift+Enter, sent as a key; every other row inserts its text at the
    // cursor between the two typed words.
    if (pasted.isEmpty())
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    else
        box->insertPlainText(pasted);
    QTest::keyClicks(box, QStringLiteral("No camping"));
    // The editor must still be shown after the typing and before the save.
    QVERIFY(editor->isVisible());
    clickButton(editor.get(), "Command1");

    // Whichever break was used, the file is exactly these 21 bytes: 7 for Welcome, 2 for CR LF, 10
    // for No camping and 2 more.
    QCOMPARE(fixture.gameFile(QStringLiteral("dod/motd.txt")), QByteArray("Welcome\r\nNo camping\r\n"));
}

// A cleared box writes zero bytes, not a lone CR LF. A file of "\r\n", by contrast, opens as one
// empty line and saves back as one.
void MotdEditorTest::emptyBoxSavesAnEmptyFile()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(QStringLiteral("dod/motd.txt"), "old text\r\n");
    auto editor = openEditor<MotdEditor>(fixture);

    control<QPlainTextEdit>(editor.get(), "txtmotd")->clear();
    clickButton(editor.get(), "Command1");

    QCOMPARE(fixture.gameFile(QStringLiteral("dod/motd.txt")), QByteArray());
}

// Only the dod folder is made, so motd.txt is absent. Opening shows one "File Not Found" box
// titled Error and an empty text box, and saving then creates the file with a trailing CR LF.
void MotdEditorTest::missingFileOpensEmptyAndSavingCreatesIt()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    QVERIFY(QDir().mkpath(fixture.gamePath(QStringLiteral("dod"))));
    auto editor = openEditor<MotdEditor>(fixture);
    QCOMPARE(fixture.fakes.messages.texts(), QStringList{"File Not Found"});
    QCOMPARE(fixture.fakes.messages.shown().first().title, QStringLiteral("Error"));
    QVERIFY(control<QPlainTextEdit>(editor.get(), "txtmotd")->toPlainText().isEmpty());

    control<QPlainTextEdit>(editor.get(), "txtmotd")->setPlainText(QStringLiteral("Have fun"));
    clickButton(editor.get(), "Command1");

    QCOMPARE(fixture.gameFile(QStringLiteral("dod/motd.txt")), QByteArray("Have fun\r\n"));
}

// Columns: how the editor is ended, the queued answer, whether "Save MOTD?" is asked, whether the
// file changes, and whether the dialog stays shown. Only OK asks. Save writes without asking and
// stays open. Cancel, Escape and the close box all end the dialog without asking or saving.
void MotdEditorTest::closing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("Save saves and stays open") << "Save" << false << false << true << true;
    QTest::newRow("OK, Yes saves and closes") << "OK" << true << true << true << false;
    QTest::newRow("OK, No closes without saving") << "OK" << false << true << false << false;
    QTest::newRow("Cancel closes without saving") << "Cancel" << false << false << false << false;
    QTest::newRow("Escape acts as Cancel") << "Escape" << false << false << false << false;
    QTest::newRow("close box acts as Cancel") << "close box" << false << false << false << false;
}

void MotdEditorTest::closing()
{
    QFETCH(QString, action);
    QFETCH(bool, answerYes);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    QFETCH(bool, staysOpen);

    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(QStringLiteral("dod/motd.txt"), "old\r\n");
    // Queued before opening for every row; only the OK rows use it.
    fixture.fakes.messages.answerNext(answerYes ? MessageAnswer::Yes : MessageAnswer::No);
    auto editor = openEditor<MotdEditor>(fixture);
    QPlainTextEdit* box = control<QPlainTextEdit>(editor.get(), "txtmotd");
    // Set with a bare LF, so a saved file also shows the conversion: "new\nlines" becomes
    // "new\r\nlines\r\n".
    box->setPlainText(QStringLiteral("new\nlines"));

    endEditorBy(editor.get(), action, box);

    QCOMPARE(editor->isVisible(), staysOpen);
    QCOMPARE(fixture.gameFile(QStringLiteral("dod/motd.txt")),
             saved ? QByteArray("new\r\nlines\r\n") : QByteArray("old\r\n"));
    verifySaveQuestion(fixture.fakes.messages, asked, QStringLiteral("Save MOTD?"));
}

// A folder stands at the file's path, so opening shows "File Not Found". OK answered Yes asks
// "Save MOTD?" and then shows the write error. The editor must stay open and keep the typed text.
void MotdEditorTest::unwritableFileKeepsTheDialogOpen()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    QVERIFY(QDir().mkpath(fixture.gamePath(QStringLiteral("dod/motd.txt")))); // a folder, not a file
    fixture.fakes.messages.answerNext(MessageAnswer::Yes);
    auto editor = openEditor<MotdEditor>(fixture);
    control<QPlainTextEdit>(editor.get(), "txtmotd")->setPlainText(QStringLiteral("typed"));

    clickButton(editor.get(), "OKButton");

    // The open error comes first, then the question, then the failed write.
    QCOMPARE(fixture.fakes.messages.texts(), (QStringList{"File Not Found", "Save MOTD?", "There has been a error!"}));
    QCOMPARE(fixture.fakes.messages.shown().last().title, QStringLiteral("Error"));
    QVERIFY(editor->isVisible());
    QCOMPARE(control<QPlainTextEdit>(editor.get(), "txtmotd")->toPlainText(), QStringLiteral("typed"));
}

QTEST_MAIN(MotdEditorTest)
#include "editors_motd_test.moc"
