/*
 * Tests the list-file helpers as pure string functions. readListFields splits file text into
 * fields, listFileText writes items back with or without quoting, and textBoxTextFromFile,
 * fileTextFromTextBox and fileTextToSave convert between file text and text-box text. Each _data
 * slot builds named rows, and its partner fetches the columns and compares the result of one call.
 * quotedItemsSurviveReading feeds the writer's output into the reader, so a change to the quoting
 * rules on either side shows up there.
 */
#include "logic/files/ListFile.h"
#include "logic/files/TextBoxFile.h"

#include <QtTest>

// Follows QtTest's data-driven pattern: each _data slot runs first and adds rows, then the
// matching slot runs once per row with those columns.
class ListFileTest : public QObject {
    Q_OBJECT

private slots:
    void readFields_data();
    void readFields();
    void writeList_data();
    void writeList();
    void quotedItemsSurviveReading_data();
    void quotedItemsSurviveReading();
    void textBoxFromFile_data();
    void textBoxFromFile();
    void textToSave_data();
    void textToSave();
};

void ListFileTest::readFields_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("empty file") << "" << QStringList{};
    QTest::newRow("three lines") << "a\r\nb\r\nc\r\n" << QStringList{"a", "b", "c"};
    QTest::newRow("comma splits a line") << "dod_anzio,dod_kalt\r\n" << QStringList{"dod_anzio", "dod_kalt"};
    // An empty line between two lines reads as one empty field, so a blank entry keeps its place
    // in the list.
    QTest::newRow("empty line is one empty field") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
    // The comma ends the first field, and the line end then ends an empty second field before the
    // next line starts.
    QTest::newRow("trailing comma adds an empty field") << "a,\r\nb\r\n" << QStringList{"a", "", "b"};
    QTest::newRow("last line without line end") << "one\r\ntwo" << QStringList{"one", "two"};
    QTest::newRow("leading blanks skipped, trailing dropped") << "  \tBaker  \r\n" << QStringList{"Baker"};
    QTest::newRow("quoted field keeps commas and blanks") << "\" Baker, Able \"\r\n" << QStringList{" Baker, Able "};
    // Inside quotes a CR LF does not end the field, so the line end is kept in the field's text.
    QTest::newRow("quoted field runs over line ends") << "\"a\r\nb\"\r\nc\r\n" << QStringList{"a\r\nb", "c"};
    // A doubled quote is no escape. The second quote closes the first field, and the third opens a
    // new quoted field, so the row reads as the two fields 1,2 and X.
    QTest::newRow("no doubled-quote escape") << "\"1,2\"\"X\"\r\n" << QStringList{"1,2", "X"};
    QTest::newRow("text after closing quote starts a field") << "\"abc\"def\r\n" << QStringList{"abc", "def"};
    // With no closing quote, the field takes in everything to the end of the text, line ends
    // included.
    QTest::newRow("missing closing quote reads to the end") << "\"abc\r\ndef" << QStringList{"abc\r\ndef"};
    QTest::newRow("quote inside unquoted field is ordinary") << "Ba\"ker\r\n" << QStringList{"Ba\"ker"};
    QTest::newRow("lone LF ends a line") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("lone CR ends a line") << "a\rb\r" << QStringList{"a", "b"};
    // The final pair of LFs gives only one empty field, because the last line end closes the empty
    // line and starts no further one.
    QTest::newRow("bare LF lines with empty lines") << "a\n\nb\n\n" << QStringList{"a", "", "b", ""};
    QTest::newRow("blanks before the opening quote skipped") << "  \t\" Able, Baker \",x\r\n"
                                                             << QStringList{" Able, Baker ", "x"};
    QTest::newRow("blanks before a quote after a comma skipped") << "a, \"b,c\"\r\n" << QStringList{"a", "b,c"};
    QTest::newRow("blanks after quoted field then comma") << "\"a\"  ,b\r\n" << QStringList{"a", "b"};
    // A single line end is one empty line, so it reads as one empty field, unlike the empty file,
    // which reads as none.
    QTest::newRow("only a line end") << "\r\n" << QStringList{""};
}

void ListFileTest::readFields()
{
    QFETCH(QString, file);
    QFETCH(QStringList, fields);
    QCOMPARE(readListFields(file), fields);
}

void ListFileTest::writeList_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("quoting");
    QTest::addColumn<QString>("file");

    // The enum travels through an int column and is cast back in writeList.
    const int asIs = int(FieldQuoting::AsIs);
    const int survive = int(FieldQuoting::WhereNeededToSurvive);
    QTest::newRow("empty list") << QStringList{} << asIs << "";
    // AsIs writes every item unchanged with CR LF after it, even a trailing blank or a comma that
    // would split the item when it is read back.
    QTest::newRow("as is keeps trailing blank")
        << QStringList{"mp_clan_respawntime ", "a,b"} << asIs << "mp_clan_respawntime \r\na,b\r\n";
    // Items with a leading or trailing blank or a comma get quotes. The plain item and the empty
    // item are written bare, so the empty item becomes an empty line.
    QTest::newRow("quoted where needed") << QStringList{"ZuravAre ", " Baker ", "Able, Dog", "Hans", ""} << survive
                                         << "\"ZuravAre \"\r\n\" Baker \"\r\n\"Able, Dog\"\r\nHans\r\n\r\n";
}

void ListFileTest::writeList()
{
    QFETCH(QStringList, items);
    QFETCH(int, quoting);
    QFETCH(QString, file);
    QCOMPARE(listFileText(items, FieldQuoting(quoting)), file);
}

void ListFileTest::quotedItemsSurviveReading_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("names with blanks and commas")
        << QStringList{"ZuravAre ", " Baker ", "Able, Dog", "addbot 1 3  Zuravare", "", "\tTab"};
    // A quote in the middle of an unquoted item is ordinary text to the reader, so the writer can
    // leave it bare and the item still reads back unchanged.
    QTest::newRow("quote inside a name") << QStringList{"Ba\"ker", "x"};
}

void ListFileTest::quotedItemsSurviveReading()
{
    QFETCH(QStringList, items);
    // Round trip: whatever the writer quotes must read back as exactly the original list, empty
    // items and tabs included.
    QCOMPARE(readListFields(listFileText(items, FieldQuoting::WhereNeededToSurvive)), items);
}

void ListFileTest::textBoxFromFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("saved");

    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // The box shows the text as loaded. Saving still ends the last line with CR LF, so the saved
    // file gains a line end it did not have.
    QTest::newRow("last line without end") << "one\r\ntwo"
                                           << "one\r\ntwo"
                                           << "one\r\ntwo\r\n";
    // The final line end starts no line in the box, and saving restores it, so this file survives
    // loading and saving byte for byte.
    QTest::newRow("final line end starts no line") << "one\r\ntwo\r\n"
                                                   << "one\r\ntwo"
                                                   << "one\r\ntwo\r\n";
    // A lone CR or a bare LF becomes CR LF in the box, so the box text and the saved file never
    // mix line-end styles.
    QTest::newRow("lone CR ends a line") << "a\rb"
                                         << "a\r\nb"
                                         << "a\r\nb\r\n";
    QTest::newRow("lone LF ends a line") << "a\nb\n"
                                         << "a\r\nb"
                                         << "a\r\nb\r\n";
    QTest::newRow("empty lines kept") << "\r\n\r\nx"
                                      << "\r\n\r\nx"
                                      << "\r\n\r\nx\r\n";
    // Of the two final line ends, only the last is dropped. The empty second line stays in the box
    // as a trailing CR LF and is saved back as the original.
    QTest::newRow("empty last line kept") << "a\r\n\r\n"
                                          << "a\r\n"
                                          << "a\r\n\r\n";
    QTest::newRow("bare LF, empty lines kept") << "\n\na\n\nb\n"
                                               << "\r\n\r\na\r\n\r\nb"
                                               << "\r\n\r\na\r\n\r\nb\r\n";
    QTest::newRow("bare LF, empty last line kept") << "a\n\n"
                                                   << "a\r\n"
                                                   << "a\r\n\r\n";
}

void ListFileTest::textBoxFromFile()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QString, saved);
    // Both directions are checked against the same row: file to box, then that box text back to
    // the file.
    QCOMPARE(textBoxTextFromFile(file), text);
    QCOMPARE(fileTextFromTextBox(text), saved);
}

void ListFileTest::textToSave_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("saved");

    // The box looks empty, yet the loaded text was one line end, so an unedited empty box saves
    // that one empty line again.
    QTest::newRow("one empty line, unedited") << "\r\n"
                                              << ""
                                              << "\r\n";
    QTest::newRow("one empty line, text typed") << "\r\n"
                                                << "x"
                                                << "x\r\n";
    // An empty box saves as an empty line only when the loaded file was a single line end; with an
    // empty file loaded, it saves nothing.
    QTest::newRow("empty file, unedited") << ""
                                          << ""
                                          << "";
    QTest::newRow("no file, a line typed") << ""
                                           << "a"
                                           << "a\r\n";
    QTest::newRow("CR LF lines, unedited") << "a\r\n\r\nb\r\n"
                                           << "a\r\n\r\nb"
                                           << "a\r\n\r\nb\r\n";
    QTest::newRow("CR LF lines, a line added") << "a\r\n"
                                               << "a\r\nb"
                                               << "a\r\nb\r\n";
    // Here the box was emptied by editing a non-empty file, so the rows expect an empty file
    // rather than one empty line.
    QTest::newRow("CR LF lines, emptied") << "a\r\n"
                                          << ""
                                          << "";
    // Other line ends become CR LF, as on every save.
    QTest::newRow("one bare LF, unedited") << "\n"
                                           << ""
                                           << "\r\n";
    QTest::newRow("one lone CR, unedited") << "\r"
                                           << ""
                                           << "\r\n";
    QTest::newRow("bare LF lines, unedited") << "a\nb\n"
                                             << "a\r\nb"
                                             << "a\r\nb\r\n";
    QTest::newRow("a lone CR, unedited") << "a\r"
                                         << "a"
                                         << "a\r\n";
    QTest::newRow("no end after the last line, unedited") << "a\r\nb"
                                                          << "a\r\nb"
                                                          << "a\r\nb\r\n";
}

// A box saves its lines, each ended by CR LF, so a file of CR LF lines that is opened and saved
// comes back byte for byte: a file of one empty line too, though its box looks empty.
void ListFileTest::textToSave()
{
    QFETCH(QString, loaded);
    QFETCH(QString, box);
    QFETCH(QString, saved);
    // The box text comes first and the loaded file text second; the loaded text only decides the
    // case of an empty box.
    QCOMPARE(fileTextToSave(box, loaded), saved);
}

// Only strings are compared, so a main without a widget application is enough.
QTEST_GUILESS_MAIN(ListFileTest)
#include "list_file_test.moc"
