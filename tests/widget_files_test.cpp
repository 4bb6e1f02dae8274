/*
 * Tests WidgetFiles, which loads and saves list boxes, combo boxes and text boxes as CRLF-ended
 * single-byte text files and reports failures through the fake message service. init gives each
 * test a fresh WidgetFiles and cleared messages, while all tests share one temporary folder.
 * Failures are checked by the exact message shown: its text, its title, and details made of the
 * native full path, a newline and the system's reason. Write failures are planted with a read-only
 * file, a missing folder and a simulated full disk, and none may change what was on disk before.
 */
#include "support/FakeServices.h"
#include "support/FaultInjection.h"
#include "support/FileBytes.h"
#include "support/SystemReasons.h"
#include "widgets/files/WidgetFiles.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/ListContents.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Every byte but NUL, CR, LF, comma and double quote, as one line of text.
QString everyPlainByte()
{
    // Starts at 1 to leave out NUL; every other Latin-1 byte that cannot upset line or field
    // splitting is kept, so a round trip shows that no byte is altered.
    QByteArray bytes;
    for (int byte = 1; byte <= 0xFF; ++byte) {
        if (byte != '\r' && byte != '\n' && byte != ',' && byte != '"')
            bytes.append(char(byte));
    }
    return QString::fromLatin1(bytes);
}

// The three ways the write test makes a save fail; each one picks how the target is prepared.
enum class WriteFault { ReadOnlyFile, MissingFolder, FullDisk };
} // namespace

// Needed so that QTest::addColumn and QFETCH can carry a WriteFault value.
Q_DECLARE_METATYPE(WriteFault)

class WidgetFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void listRoundTripAppends();
    void loadingMissingFileReportsOnceAndKeepsControl();
    void failedReadNamesTheFileByItsFullPath_data();
    void failedReadNamesTheFileByItsFullPath();
    void listOfLinesTakesTheFileInOneStep();
    void comboLoadKeepsEditText();
    void everyByteRoundTripsThroughLists();
    void everyByteRoundTripsThroughTextBoxes();
    void charactersBeyondEightBitsBecomeQuestionMarks();
    void textBoxOpenAndSaveKeepsTheFile();
    void emptyTextBoxSavesAnEmptyFile();
    void failedWritesReportAndKeepTheFile_data();
    void failedWritesReportAndKeepTheFile();

private:
    // Made once for the whole test object, so files from earlier tests stay; tests that write use
    // distinct file names.
    QTemporaryDir m_dir;
    FakeServices m_fakes;
    std::unique_ptr<WidgetFiles> m_files;
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The file as messages name it: with the system's own separators.
    QString shown(const QString& name) const { return QDir::toNativeSeparators(path(name)); }
};

// Runs before every test, so messages counted in one test never leak into the next.
void WidgetFilesTest::init()
{
    m_fakes.messages.clear();
    m_files = std::make_unique<WidgetFiles>(m_fakes.messages, nullptr);
}

void WidgetFilesTest::listRoundTripAppends()
{
    QListWidget saved;
    saved.addItems({"Baker", "addbot 1 3 5 Baker", "Able"});
    // Each item becomes one line ended by CRLF, the last one included.
    QVERIFY(m_files->saveList(&saved, path("bots.txt")));
    QCOMPARE(readBytes(path("bots.txt")), QByteArray("Baker\r\naddbot 1 3 5 Baker\r\nAble\r\n"));

    QListWidget empty;
    QVERIFY(m_files->loadList(&empty, path("bots.txt")));
    QCOMPARE(itemTexts(&empty), itemTexts(&saved));

    QListWidget two;
    two.addItems({"x", "y"});
    // Loading appends after the items already there rather than replacing them.
    QVERIFY(m_files->loadList(&two, path("bots.txt")));
    QCOMPARE(itemTexts(&two), QStringList({"x", "y"}) + itemTexts(&saved));
    QVERIFY(m_fakes.messages.shown().isEmpty());

    QListWidget none;
    // An empty list saves an empty file, with no lone line end.
    QVERIFY(m_files->saveList(&none, path("empty.txt")));
    QCOMPARE(readBytes(path("empty.txt")), QByteArray());
}

void WidgetFilesTest::loadingMissingFileReportsOnceAndKeepsControl()
{
    QListWidget list;
    list.addItem("kept");
    // A failed load returns false and leaves the control exactly as it was.
    QVERIFY(!m_files->loadList(&list, path("missing.txt")));
    QCOMPARE(itemTexts(&list), QStringList{"kept"});

    QPlainTextEdit box;
    box.setPlainText("as designed");
    QVERIFY(!m_files->loadTextBox(&box, path("missing.txt")));
    QCOMPARE(box.toPlainText(), QStringLiteral("as designed"));

    // One message per failed load: two loads, two messages, identical but for nothing.
    QCOMPARE(m_fakes.messages.shown().size(), 2);
    for (const Message& message : m_fakes.messages.shown())
        QCOMPARE(message, (Message{.text = QStringLiteral("File Not Found"),
                                   .title = QStringLiteral("Error"),
                                   .details = shown("missing.txt") + '\n' + reasonFileNotThere()}));
}

void WidgetFilesTest::failedReadNamesTheFileByItsFullPath_data()
{
    QTest::addColumn<QString>("composedPath");
    QTest::addColumn<QString>("shownPath");
    QTest::addColumn<QString>("reasonAndNote");
    // The composed path mixes the temporary folder's separators with backslashes, one of them
    // doubled; the message must still show one clean native path.
    QTest::newRow("composed with backslashes, one doubled")
        << path("no game") + "\\dod\\\\zuravare\\zorvobotreadme.txt" << shown("no game/dod/zuravare/zorvobotreadme.txt")
        << reasonFolderNotThere() + "\nIt comes with the ZuravAre bot add-on: is the add-on installed in this game "
                                    "folder?";
    // Relative paths resolve against the working folder, which the test sets to the temporary
    // folder.
    QTest::newRow("relative to the working folder")
        << "dod\\readme.txt" << shown("dod/readme.txt")
        << reasonFolderNotThere() + "\nIt comes with Day of Defeat: is the game installed in this folder?";
    // A file the program has no note for gets the bare reason, with no extra line.
    QTest::newRow("a file the program does not know")
        << "dod\\server.cfg" << shown("dod/server.cfg") << reasonFolderNotThere();
    // The file is there, so what it is for is no help.
    QTest::newRow("a folder where the file belongs")
        << "profile\\bots.txt" << shown("profile/bots.txt") << "<not a file>";
}

// The message names the file as the system finds it: absolute, with single separators of the
// system's own kind, whatever the composed path looked like. A missing file that the program
// knows gets a line on what it is.
void WidgetFilesTest::failedReadNamesTheFileByItsFullPath()
{
    QFETCH(QString, composedPath);
    QFETCH(QString, shownPath);
    QFETCH(QString, reasonAndNote);
    // Switches to the temporary folder for relative paths; the scope guard restores the old folder
    // even when a QVERIFY returns early.
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const auto backToWorkingFolder = qScopeGuard([&workingFolder] { QDir::setCurrent(workingFolder); });
    // Makes bots.txt a folder so the last row fails on something that exists; it also creates
    // profile for the other rows.
    QVERIFY(QDir().mkpath(path("profile/bots.txt")));

    QVERIFY(!m_files->loadFields(composedPath));
    QCOMPARE(m_fakes.messages.texts(), QStringList{"File Not Found"});
    const QString details = m_fakes.messages.details().value(0);
    // The system's words for reading a folder vary, so that row only checks for two lines: path,
    // then one reason line.
    if (reasonAndNote == "<not a file>")
        QCOMPARE(details.count('\n'), 1);
    else
        QCOMPARE(details, shownPath + '\n' + reasonAndNote);
    // Holds for every row, including the folder row whose reason is not compared.
    QVERIFY2(details.startsWith(shownPath + '\n'), qPrintable(details));
}

// The hidden lists of the main window hold thousands of lines: a load is one reset of their
// model, never a row at a time, and a failed load leaves them alone.
void WidgetFilesTest::listOfLinesTakesTheFileInOneStep()
{
    DataListBox saved;
    saved.setLines({"Baker", "Hans, Jr.", ""});
    // The quoting mode wraps "Hans, Jr." in double quotes because of its comma, and writes the
    // empty item as an empty line.
    QVERIFY(m_files->saveList(&saved, path("botdata.txt"), FieldQuoting::WhereNeededToSurvive));
    QCOMPARE(readBytes(path("botdata.txt")), QByteArray("Baker\r\n\"Hans, Jr.\"\r\n\r\n"));

    DataListBox list;
    list.setLines({"kept"});
    // Expected result: the existing line followed by the saved lines, since loading appends.
    const QStringList loaded = QStringList{"kept"} + saved.lines();
    // The spies prove the load is one model reset with no row-by-row insertions.
    QSignalSpy resets(list.linesModel(), &QAbstractItemModel::modelReset);
    QSignalSpy insertions(list.linesModel(), &QAbstractItemModel::rowsInserted);
    QVERIFY(m_files->loadList(&list, path("botdata.txt")));
    QCOMPARE(list.lines(), loaded);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(insertions.size(), 0);
    QVERIFY(m_fakes.messages.shown().isEmpty());

    // The failed load must neither change the lines nor trigger a second reset.
    QVERIFY(!m_files->loadList(&list, path("missing.txt")));
    QCOMPARE(list.lines(), loaded);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(m_fakes.messages.texts(), QStringList{"File Not Found"});
    QCOMPARE(m_fakes.messages.shown().first().title, QStringLiteral("Error"));
    QCOMPARE(m_fakes.messages.details(), QStringList{shown("missing.txt") + '\n' + reasonFileNotThere()});
}

void WidgetFilesTest::comboLoadKeepsEditText()
{
    writeBytes(path("allied_names.txt"), "Baker\r\nAble,Dog\r\n");
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("typed");
    // Both CRLF and the comma split choices, so two lines give three items: Baker, Able, Dog.
    QVERIFY(m_files->loadChoices(&combo, path("allied_names.txt")));
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(2), QStringLiteral("Dog"));
    // Loading the items must not replace what the user typed in the edit field.
    QCOMPARE(combo.currentText(), QStringLiteral("typed"));
}

void WidgetFilesTest::everyByteRoundTripsThroughLists()
{
    const QString line = everyPlainByte();
    QListWidget saved;
    saved.addItem(line);
    QVERIFY(m_files->saveList(&saved, path("bytes.txt")));
    // Saved bytes equal the text's Latin-1 form plus CRLF, so each character is written as its
    // single byte.
    QCOMPARE(readBytes(path("bytes.txt")), line.toLatin1() + "\r\n");
    QListWidget loaded;
    QVERIFY(m_files->loadList(&loaded, path("bytes.txt")));
    QCOMPARE(itemTexts(&loaded), QStringList{line});
}

void WidgetFilesTest::everyByteRoundTripsThroughTextBoxes()
{
    // A two-line file ending in CRLF, the first line holding every plain byte.
    const QByteArray file = everyPlainByte().toLatin1() + "\r\nsecond\r\n";
    writeBytes(path("motd.txt"), file);
    QPlainTextEdit box;
    QVERIFY(m_files->loadTextBox(&box, path("motd.txt")));
    // The box shows the file without its final CRLF; inner line ends stay as CRLF.
    QCOMPARE(textBoxText(&box), QString::fromLatin1(file.chopped(2)));
    QVERIFY(m_files->saveTextBox(&box, path("saved.txt")));
    // Saving adds the final CRLF back, so the bytes match the original file exactly.
    QCOMPARE(readBytes(path("saved.txt")), file);
}

void WidgetFilesTest::charactersBeyondEightBitsBecomeQuestionMarks()
{
    QListWidget list;
    // ë fits in one byte and is kept; Ω and € do not and are each written as '?'.
    list.addItem(QString::fromUtf8("Jo\u00ebl \u03a9mega \u20ac"));
    QVERIFY(m_files->saveList(&list, path("names.txt")));
    QCOMPARE(readBytes(path("names.txt")), QByteArray("Jo\xebl ?mega ?\r\n"));
}

void WidgetFilesTest::textBoxOpenAndSaveKeepsTheFile()
{
    // The file lacks a final line end.
    writeBytes(path("motd.txt"), "one\r\ntwo");
    QPlainTextEdit box;
    QVERIFY(m_files->loadTextBox(&box, path("motd.txt")));
    QCOMPARE(textBoxText(&box), QStringLiteral("one\r\ntwo"));
    QVERIFY(m_files->saveTextBox(&box, path("motd.txt")));
    // The first save adds the missing final CRLF.
    QCOMPARE(readBytes(path("motd.txt")), QByteArray("one\r\ntwo\r\n"));
    QVERIFY(m_files->loadTextBox(&box, path("motd.txt")));
    QVERIFY(m_files->saveTextBox(&box, path("motd.txt")));
    // A second load and save leaves the file unchanged, so the form is stable.
    QCOMPARE(readBytes(path("motd.txt")), QByteArray("one\r\ntwo\r\n"));
}

void WidgetFilesTest::emptyTextBoxSavesAnEmptyFile()
{
    writeBytes(path("empty.txt"), "old\r\n");
    QPlainTextEdit box;
    // An untouched box overwrites the old content with an empty file, not a lone CRLF.
    QVERIFY(m_files->saveTextBox(&box, path("empty.txt")));
    QCOMPARE(readBytes(path("empty.txt")), QByteArray());
}

void WidgetFilesTest::failedWritesReportAndKeepTheFile_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<WriteFault>("fault");
    QTest::addColumn<QString>("reason");
    // Two procedures times three faults give six rows.
    for (const char* procedure : {"SaveListBox", "SaveTextBox"}) {
        // Read-only and full-disk rows expect fixed reason text; only the missing-folder row uses
        // the system's own words.
        QTest::addRow("%s read-only file", procedure) << procedure << WriteFault::ReadOnlyFile << "Permission denied";
        QTest::addRow("%s missing folder", procedure)
            << procedure << WriteFault::MissingFolder << reasonFolderNotThere();
        QTest::addRow("%s full disk", procedure) << procedure << WriteFault::FullDisk << "No space left on device";
    }
}

void WidgetFilesTest::failedWritesReportAndKeepTheFile()
{
    QFETCH(QString, procedure);
    QFETCH(WriteFault, fault);
    QFETCH(QString, reason);
    const QByteArray before = "precious\r\n";
    // Named after the row's data tag, so each row writes its own file in the shared folder.
    QString target = path(QLatin1String(QTest::currentDataTag()) + ".txt");
    QString shownPath = QDir::toNativeSeparators(target);
    if (fault == WriteFault::MissingFolder) {
        // Composed with a backslash; the message must still show the native path.
        target = path("missing-folder") + "\\file.txt";
        shownPath = shown("missing-folder/file.txt");
    } else {
        // Content that the failed save must leave intact.
        writeBytes(target, before);
    }
    if (fault == WriteFault::ReadOnlyFile)
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
    // Room for two bytes: less than any of the procedures writes.
    std::optional<FullDisk> disk;
    if (fault == WriteFault::FullDisk)
        disk.emplace(2);

    QListWidget list;
    list.addItem("new");
    QPlainTextEdit box;
    box.setPlainText("new");
    bool written = true;
    if (procedure == "SaveListBox")
        written = m_files->saveList(&list, target);
    else
        written = m_files->saveTextBox(&box, target);
    // Ends the FullDisk object's lifetime before the checks read the file back.
    disk.reset();

    QVERIFY(!written);
    // Exactly one message, with this text and title, and details of the native path and reason.
    QCOMPARE(m_fakes.messages.shown(), (QList<Message>{{.text = QStringLiteral("There has been a error!"),
                                                        .title = QStringLiteral("Error"),
                                                        .details = shownPath + "\n" + reason}}));
    // A failed save must not create the missing folder; otherwise the earlier bytes stay as they
    // were.
    if (fault == WriteFault::MissingFolder)
        QVERIFY(!QDir(path("missing-folder")).exists());
    else
        QCOMPARE(readBytes(target), before);
}

QTEST_MAIN(WidgetFilesTest)
#include "widget_files_test.moc"
