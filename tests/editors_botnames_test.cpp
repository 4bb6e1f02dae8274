/*
 * Tests the bot names editor. It shows the allied and axis names files, kept under the stored game
 * folder, in two boxes. Command1 saves both files with CR LF lines and leaves the editor open. OK
 * asks first, saves only on Yes, then closes. A missing file leaves its box empty after a "File
 * Not Found" message. A file that cannot be written shows an error and keeps the editor open with
 * its text. EditorFixture supplies the game folder, the file helpers and the fake message service,
 * whose answers are queued before OK is clicked.
 */
#include "editors_fixture.h"
#include "widgets/editors/BotNamesEditor.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
// Both paths are relative to the game folder that storeGameFolder stores.
const QString AlliedFile = QStringLiteral("dod/zuravare/allied_names.txt");
const QString AxisFile = QStringLiteral("dod/zuravare/axis_names.txt");
} // namespace

class BotNamesEditorTest : public QObject {
    Q_OBJECT

private slots:
    void opensBothFiles();
    void openAndSaveKeepsEachFile_data();
    void openAndSaveKeepsEachFile();
    void missingAlliedFileLeavesItsBoxEmpty();
    void okAsks_data();
    void okAsks();
    void oneUnwritableFileStillSavesTheOther();
};

void BotNamesEditorTest::opensBothFiles()
{
    EditorFixture fixture;
    // The editor finds the names files under the stored game folder, so this comes before the
    // files are written.
    fixture.storeGameFolder();
    fixture.writeGameFile(AlliedFile, "Miller\r\nReiben\r\n");
    // Written without a final line end.
    fixture.writeGameFile(AxisFile, "Steiner");

    auto editor = openEditor<BotNamesEditor>(fixture);

    QCOMPARE(editor->objectName(), QStringLiteral("frmbotnames"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Edit Bot Names"));
    QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Allied"));
    QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Axis"));
    // The box shows the lines joined by CR LF without the file's last line end.
    QCOMPARE(textBoxText(control<QPlainTextEdit>(editor.get(), "txtallied")), QStringLiteral("Miller\r\nReiben"));
    QCOMPARE(textBoxText(control<QPlainTextEdit>(editor.get(), "txtaxis")), QStringLiteral("Steiner"));
    QCOMPARE(fixture.fakes.messages.texts(), QStringList());
}

void BotNamesEditorTest::openAndSaveKeepsEachFile_data()
{
    QTest::addColumn<QByteArray>("allied");
    QTest::addColumn<QByteArray>("axis");
    QTest::addColumn<QByteArray>("savedAxis");
    // Allied lines already end in CR LF and come back unchanged; axis lines that end in a bare LF
    // come back with CR LF.
    QTest::newRow("CR LF and bare LF lines")
        << QByteArray("Miller\r\nSgt. Baker\r\n") << QByteArray("Steiner\nGefr. Keller\n")
        << QByteArray("Steiner\r\nGefr. Keller\r\n");
    // The empty line between the names stays a single empty line.
    QTest::newRow("bare LF lines with an empty line")
        << QByteArray("Miller\r\n") << QByteArray("Steiner\n\nGefr. Keller\n")
        << QByteArray("Steiner\r\n\r\nGefr. Keller\r\n");
    // A file holding only one empty line gains no second one.
    QTest::newRow("a file of one empty line") << QByteArray("Miller\r\n") << QByteArray("\r\n") << QByteArray("\r\n");
}

// Names files come back as they were, however often they are opened and saved; lines that ended
// in a bare LF come back with CR LF, and no empty line is added that would become an empty name.
void BotNamesEditorTest::openAndSaveKeepsEachFile()
{
    QFETCH(QByteArray, allied);
    QFETCH(QByteArray, axis);
    QFETCH(QByteArray, savedAxis);
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(AlliedFile, allied);
    fixture.writeGameFile(AxisFile, axis);

    // Each round opens a fresh editor and saves it; the temporary editor is destroyed at the end
    // of the statement. Two rounds show that saving again changes nothing.
    for (int save = 0; save < 2; ++save)
        clickButton(openEditor<BotNamesEditor>(fixture).get(), "Command1");

    QCOMPARE(fixture.gameFile(AlliedFile), allied);
    QCOMPARE(fixture.gameFile(AxisFile), savedAxis);
}

void BotNamesEditorTest::missingAlliedFileLeavesItsBoxEmpty()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(AxisFile, "Steiner\r\n");
    auto editor = openEditor<BotNamesEditor>(fixture);

    // Only the allied file is missing, so one message is shown and the axis box is still filled.
    QCOMPARE(fixture.fakes.messages.texts(), QStringList{"File Not Found"});
    QVERIFY(control<QPlainTextEdit>(editor.get(), "txtallied")->toPlainText().isEmpty());
    QCOMPARE(textBoxText(control<QPlainTextEdit>(editor.get(), "txtaxis")), QStringLiteral("Steiner"));

    control<QPlainTextEdit>(editor.get(), "txtallied")->setPlainText(QStringLiteral("Miller"));
    clickButton(editor.get(), "Command1");

    // Saving creates the missing file, with the typed name ending in CR LF.
    QCOMPARE(fixture.gameFile(AlliedFile), QByteArray("Miller\r\n"));
    // Command1 saves without closing.
    QVERIFY(editor->isVisible());
}

void BotNamesEditorTest::okAsks_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("Yes saves both files") << true;
    QTest::newRow("No saves nothing") << false;
}

void BotNamesEditorTest::okAsks()
{
    QFETCH(bool, answerYes);

    EditorFixture fixture;
    fixture.storeGameFolder();
    fixture.writeGameFile(AlliedFile, "Miller\r\n");
    fixture.writeGameFile(AxisFile, "Steiner\r\n");
    // Queued before OK is clicked; the question that OK asks takes this answer.
    fixture.fakes.messages.answerNext(answerYes ? MessageAnswer::Yes : MessageAnswer::No);
    auto editor = openEditor<BotNamesEditor>(fixture);
    control<QPlainTextEdit>(editor.get(), "txtallied")->setPlainText(QStringLiteral("Upham"));
    control<QPlainTextEdit>(editor.get(), "txtaxis")->setPlainText(QStringLiteral("Kessler"));

    clickButton(editor.get(), "OKButton");

    // The editor closes whether the answer is Yes or No.
    QVERIFY(!editor->isVisible());
    QCOMPARE(fixture.fakes.messages.texts(), QStringList{"Save Bot Names?"});
    QCOMPARE(fixture.fakes.messages.shown().first().title, QStringLiteral("RirezEde Rudeve"));
    QCOMPARE(fixture.gameFile(AlliedFile), answerYes ? QByteArray("Upham\r\n") : QByteArray("Miller\r\n"));
    QCOMPARE(fixture.gameFile(AxisFile), answerYes ? QByteArray("Kessler\r\n") : QByteArray("Steiner\r\n"));
}

void BotNamesEditorTest::oneUnwritableFileStillSavesTheOther()
{
    EditorFixture fixture;
    fixture.storeGameFolder();
    // A folder sits where the allied file should be, so the editor cannot read it on opening and
    // cannot write it on saving.
    QVERIFY(QDir().mkpath(fixture.gamePath(AlliedFile))); // a folder, not a file
    fixture.writeGameFile(AxisFile, "Steiner\r\n");
    fixture.fakes.messages.answerNext(MessageAnswer::Yes);
    auto editor = openEditor<BotNamesEditor>(fixture);
    control<QPlainTextEdit>(editor.get(), "txtallied")->setPlainText(QStringLiteral("typed"));

    clickButton(editor.get(), "OKButton");

    QCOMPARE(fixture.fakes.messages.texts(),
             (QStringList{"File Not Found", "Save Bot Names?", "There has been a error!"}));
    // After the error the editor stays open and keeps the typed text, so nothing typed is lost.
    QVERIFY(editor->isVisible());
    QCOMPARE(control<QPlainTextEdit>(editor.get(), "txtallied")->toPlainText(), QStringLiteral("typed"));
    // The axis file holds the name its box showed, unharmed by the failed allied write.
    QCOMPARE(fixture.gameFile(AxisFile), QByteArray("Steiner\r\n"));
}

QTEST_MAIN(BotNamesEditorTest)
#include "editors_botnames_test.moc"
