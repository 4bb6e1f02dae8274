/*
 * Tests the INI-style settings code: ProfileDocument::lookup reads a value out of whole file text,
 * ProfileDocument::setValue edits that text in place, and the file helpers writeProfileValue,
 * writeProfileValues and readProfileValue carry the same rules to bytes on disk. Table-driven
 * lookup and write tests pin down the parsing and editing rules one case at a time. The write test
 * also reads each value back through lookup, so reader and writer must agree. The file tests run
 * in a temporary folder: a batch of writes must match the same writes done one at a time,
 * untouched bytes must survive, and a failed write must leave the file as it was and report the
 * path and the reason.
 */
#include "logic/settings/ProfileDocument.h"
#include "logic/settings/ProfileFile.h"
#include "support/FileBytes.h"

#include <QTemporaryDir>
#include <QtTest>

class ProfileDocumentTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest feeds each row added by a _data slot to the slot of the same name without the suffix,
    // which reads the row's columns with QFETCH.
    void lookup_data();
    void lookup();
    void write_data();
    void write();
    void batchWriteEqualsKeyByKey();
    void handWrittenFileKeepsEveryOtherByte();
    void writeThenReadThroughFile();
    void failedWriteLeavesFileAsItWas();
    void unreadableFileIsNotWrittenOver();
};

void ProfileDocumentTest::lookup_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");

    // The default and the expected value are the same odd string, so these rows pass only when
    // lookup falls back to the default rather than returning some found text.
    const QString sentinel = QStringLiteral("oops...data not in file!");
    QTest::newRow("missing file text") << ""
                                       << "Zuravare"
                                       << "AppPath" << sentinel << sentinel;
    QTest::newRow("missing key") << "[Zuravare]\r\nA=1\r\n"
                                 << "Zuravare"
                                 << "B" << sentinel << sentinel;
    QTest::newRow("missing section") << "[Other]\r\nA=1\r\n"
                                     << "Zuravare"
                                     << "A"
                                     << "d"
                                     << "d";
    // Only trailing blanks are cut from the default: " d  " comes back as " d", with its leading
    // blank kept.
    QTest::newRow("default loses trailing spaces") << ""
                                                   << "s"
                                                   << "k"
                                                   << " d  "
                                                   << " d";
    // A key that is present with an empty value returns the empty string, not the default "x", so
    // an empty value is not treated as missing.
    QTest::newRow("empty value beats default") << "[Zuravare]\r\npassword=\r\n"
                                               << "Zuravare"
                                               << "password"
                                               << "x"
                                               << "";
    // Section and key names are matched without regard to case: [ZuravAre] serves "Zuravare" and
    // DServer serves "dserver".
    QTest::newRow("section case-blind") << "[ZuravAre]\r\nDServer=1\r\n"
                                        << "Zuravare"
                                        << "dserver"
                                        << "0"
                                        << "1";
    // Blanks around the key, around '=' and at both ends of the value are all dropped.
    QTest::newRow("value trimmed") << "[s]\r\nk =  hl.exe  \r\n"
                                   << "s"
                                   << "k"
                                   << ""
                                   << "hl.exe";
    // Matching quotes at both ends are removed after trimming, and the blanks inside them are
    // kept, giving "  a b ".
    QTest::newRow("double quotes removed") << "[s]\r\nk=\"  a b \"\r\n"
                                           << "s"
                                           << "k"
                                           << ""
                                           << "  a b ";
    QTest::newRow("single quotes removed") << "[s]\r\nk='x'\r\n"
                                           << "s"
                                           << "k"
                                           << ""
                                           << "x";
    // Quotes are removed only when the first and last characters are the same quote.
    QTest::newRow("mismatched quotes kept") << "[s]\r\nk=\"x'\r\n"
                                            << "s"
                                            << "k"
                                            << ""
                                            << "\"x'";
    // A value that is a single quote character is returned as it stands, since one character
    // cannot be both an opening and a closing quote.
    QTest::newRow("lone quote kept") << "[s]\r\nk=\"\r\n"
                                     << "s"
                                     << "k"
                                     << ""
                                     << "\"";
    // Both k and K match case-blind; the first line wins, giving 1.
    QTest::newRow("first key wins") << "[s]\r\nk=1\r\nK=2\r\n"
                                    << "s"
                                    << "k"
                                    << ""
                                    << "1";
    // Once the first section named s (case-blind) has been searched, a later [S] is never looked
    // at, even though it holds the key.
    QTest::newRow("only first section searched") << "[s]\r\na=1\r\n[S]\r\nk=2\r\n"
                                                 << "s"
                                                 << "k"
                                                 << "d"
                                                 << "d";
    QTest::newRow("only first section searched, another between") << "[s]\r\na=1\r\n[t]\r\nb=2\r\n[S]\r\nk=3\r\n"
                                                                  << "s"
                                                                  << "k"
                                                                  << "d"
                                                                  << "d";
    // Key lines before any header belong to no section, so they are never found.
    QTest::newRow("lines before a section never found") << "k=1\r\n[s]\r\n"
                                                        << "s"
                                                        << "k"
                                                        << "d"
                                                        << "d";
    // A line starting with ';' is a comment and cannot define a key.
    QTest::newRow("comment line") << "[s]\r\n;k=1\r\n"
                                  << "s"
                                  << "k"
                                  << "d"
                                  << "d";
    // There are no inline comments: ';' and '#' after the '=' stay part of the value.
    QTest::newRow("semicolon inside value literal") << "[s]\r\nk=a;b#c\r\n"
                                                    << "s"
                                                    << "k"
                                                    << ""
                                                    << "a;b#c";
    QTest::newRow("line without equals is no key") << "[s]\r\nk\r\n"
                                                   << "s"
                                                   << "k"
                                                   << "d"
                                                   << "d";
    // LF and a lone CR both end a line, and a last line with no line end is still read.
    QTest::newRow("LF and CR line ends") << "[s]\nA=1\rk=2"
                                         << "s"
                                         << "k"
                                         << ""
                                         << "2";
    // A header with no closing bracket still names section s.
    QTest::newRow("header without its closing bracket") << "[s\r\nk=5\r\n"
                                                        << "s"
                                                        << "k"
                                                        << ""
                                                        << "5";
    QTest::newRow("header text after bracket ignored") << "[s] junk\r\nk=3\r\n"
                                                       << "s"
                                                       << "k"
                                                       << ""
                                                       << "3";
    // The caller's section and key names are trimmed before matching, so " s " and " k " find [s]
    // and k.
    QTest::newRow("caller names trimmed") << "[s]\r\nk=4\r\n"
                                          << " s "
                                          << " k "
                                          << ""
                                          << "4";
    // Only the first '=' splits the key from the value, so the value keeps "a=b".
    QTest::newRow("first equals splits") << "[s]\r\nk=a=b\r\n"
                                         << "s"
                                         << "k"
                                         << ""
                                         << "a=b";
    // A value of 3000 characters is cut to its first 2047.
    QTest::newRow("value cut to 2047") << "[s]\r\nk=" + QString(3000, QLatin1Char('v')) << "s"
                                       << "k"
                                       << "" << QString(2047, QLatin1Char('v'));
}

void ProfileDocumentTest::lookup()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);
    // lookup is static and works on the whole text of a file, with no file access.
    QCOMPARE(ProfileDocument::lookup(file, section, key, defaultValue), expected);
}

void ProfileDocumentTest::write_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");

    // Empty text gets a new header in the caller's spelling, and CRLF line ends.
    QTest::newRow("new file") << ""
                              << "ZuravAre"
                              << "FootSteps"
                              << "1"
                              << "[ZuravAre]\r\nFootSteps=1\r\n";
    // The file's own spelling of the header and key is kept: "ZuravAre"/"Dserver" match
    // [Zuravare]/DServer, and only the value changes.
    QTest::newRow("existing key keeps header spelling") << "[Zuravare]\r\nDServer=1\r\n"
                                                        << "ZuravAre"
                                                        << "Dserver"
                                                        << "0"
                                                        << "[Zuravare]\r\nDServer=0\r\n";
    // The value is stored with its trailing blank; lookup trims it on reading.
    QTest::newRow("value stored with its blanks") << ""
                                                  << "s"
                                                  << "AppName"
                                                  << "hl.exe "
                                                  << "[s]\r\nAppName=hl.exe \r\n";
    QTest::newRow("empty value") << "[s]\r\nk=1\r\n"
                                 << "s"
                                 << "k"
                                 << ""
                                 << "[s]\r\nk=\r\n";
    // "S" matches [s], so no new section is made; c=3 goes right after a=1, before the blank line
    // and the comment that precede [t].
    QTest::newRow("new key after last key of its section, not the last section")
        << "[s]\r\na=1\r\n\r\n; note\r\n[t]\r\nb=2\r\n"
        << "S"
        << "c"
        << "3"
        << "[s]\r\na=1\r\nc=3\r\n\r\n; note\r\n[t]\r\nb=2\r\n";
    // In a section with no keys, the new key goes straight after its header.
    QTest::newRow("new key in section without keys") << "[s]\r\n[t]\r\n"
                                                     << "s"
                                                     << "k"
                                                     << "v"
                                                     << "[s]\r\nk=v\r\n[t]\r\n";
    // A CRLF is first added to the last line when the file lacks a final line end, so the new
    // header starts a line of its own.
    QTest::newRow("new section appended after missing final line end") << "[t]\r\nb=2"
                                                                       << "s"
                                                                       << "k"
                                                                       << "v"
                                                                       << "[t]\r\nb=2\r\n[s]\r\nk=v\r\n";
    QTest::newRow("new key after a last key line without line end") << "[s]\r\na=1"
                                                                    << "s"
                                                                    << "k"
                                                                    << "v"
                                                                    << "[s]\r\na=1\r\nk=v\r\n";
    QTest::newRow("new key after a last header without line end") << "[t]\r\nb=2\r\n[s]"
                                                                  << "s"
                                                                  << "k"
                                                                  << "v"
                                                                  << "[t]\r\nb=2\r\n[s]\r\nk=v\r\n";
    // The indent and the blanks around '=' survive; the old value and its trailing blanks are
    // replaced by exactly "new".
    QTest::newRow("spacing before the value kept") << "[s]\r\n  k =  old  \r\n"
                                                   << "s"
                                                   << "K"
                                                   << "new"
                                                   << "[s]\r\n  k =  new\r\n";
    // Only the value is replaced, so the LF ends of an LF file stay as they were.
    QTest::newRow("LF file keeps its line ends") << "[s]\na=1\nb=2\n"
                                                 << "s"
                                                 << "a"
                                                 << "9"
                                                 << "[s]\na=9\nb=2\n";
    // Only the first matching key line is edited; the duplicate keeps its value of 2.
    QTest::newRow("only first matching key changes") << "[s]\r\nk=1\r\nk=2\r\n"
                                                     << "s"
                                                     << "k"
                                                     << "5"
                                                     << "[s]\r\nk=5\r\nk=2\r\n";
}

void ProfileDocumentTest::write()
{
    QFETCH(QString, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, after);
    ProfileDocument document(before);
    document.setValue(section, key, value);
    QCOMPARE(document.text(), after);
    // The value is compared after trimming because lookup trims on reading: "hl.exe " reads back
    // as "hl.exe".
    QCOMPARE(ProfileDocument::lookup(document.text(), section, key, QStringLiteral("missing")), value.trimmed());
}

void ProfileDocumentTest::batchWriteEqualsKeyByKey()
{
    QTemporaryDir dir;
    const QString one = dir.filePath("one.ini");
    const QString batch = dir.filePath("batch.ini");
    // The start text has a comment, a blank line and a second section, so the placement of new
    // keys and sections is checked against existing layout.
    const QByteArray start = "; settings\r\n[Zuravare]\r\nFootSteps=0\r\n\r\n[Other]\r\nx=1\r\n";
    writeBytes(one, start);
    writeBytes(batch, start);
    // The writes add a key, store a value with blanks, create a section, and write botskill twice
    // under case variants of the same section, so the later 5 must replace the earlier 4.
    const ProfileWrites writes{{"ZuravAre", "FootSteps", "1"},
                               {"ZuravAre", "botskill", "4"},
                               {"ZuravAre", "password", " secret "},
                               {"New", "botskill", "6"},
                               {"zuravare", "botskill", "5"}};
    // Each write returns an empty optional on success, so !write asserts that no failure was
    // reported.
    for (const ProfileWrite& write : writes)
        QVERIFY(!writeProfileValue(write.section, write.key, write.value, one));
    QVERIFY(!writeProfileValues(writes, batch));
    // The batch call must leave the file byte for byte as the writes applied one at a time, in
    // order.
    QCOMPARE(readBytes(batch), readBytes(one));
    QCOMPARE(readProfileValue("Zuravare", "BOTSKILL", "", batch), QStringLiteral("5"));
    // The blanks stored around " secret " are trimmed away on reading.
    QCOMPARE(readProfileValue("Zuravare", "password", "", batch), QStringLiteral("secret"));
}

void ProfileDocumentTest::handWrittenFileKeepsEveryOtherByte()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zorvobotloader.ini");
    // The file has blank lines, comments, a tab indent, a non-ASCII byte and two sections whose
    // names differ only in case, [ZuravAre] first.
    const QByteArray before = "; written by hand\r\n\r\n[ZuravAre]\r\n   FootSteps   =   1   \r\n"
                              "; a comment \xe9\r\n\tbotskill=3\r\n\r\n\r\n[Zuravare]\r\nbotskill=9\r\n";
    writeBytes(path, before);
    // "Zuravare" matches the first section, [ZuravAre], so only its FootSteps line may change; the
    // old value's trailing blanks go with it.
    QVERIFY(!writeProfileValue("Zuravare", "footsteps", "0", path));
    QByteArray expected = before;
    expected.replace("FootSteps   =   1   ", "FootSteps   =   0");
    QCOMPARE(readBytes(path), expected);
    // botskill is read from the first matching section, giving 3, not the 9 of the later
    // [Zuravare].
    QCOMPARE(readProfileValue("Zuravare", "botskill", "", path), QStringLiteral("3"));
}

void ProfileDocumentTest::writeThenReadThroughFile()
{
    QTemporaryDir dir;
    // The file name is joined with a backslash, yet it is expected at sub/zorvobotloader.ini, so
    // the helpers must accept a backslash as a separator.
    const QString path = dir.filePath("sub") + "\\zorvobotloader.ini";
    QDir().mkpath(dir.filePath("sub"));
    // Reading a file that does not exist returns the default.
    QCOMPARE(readProfileValue("Zuravare", "AppPath", "oops...data not in file!", path),
             QStringLiteral("oops...data not in file!"));
    // The value ends in a blank followed by a character built from one Latin-1 byte.
    const QString folder = QString::fromLatin1("C:\\Sierra\\Half-Life\\ \xe9");
    QVERIFY(!writeProfileValue("ZuravAre", "AppPath", folder, path));
    QCOMPARE(readProfileValue("Zuravare", "apppath", "", path), folder);
    // The character is written as the single byte 0xE9, so the file holds one byte per character,
    // and a header and key spelled as the caller gave them.
    QCOMPARE(readBytes(dir.filePath("sub/zorvobotloader.ini")),
             QByteArray("[ZuravAre]\r\nAppPath=C:\\Sierra\\Half-Life\\ \xe9\r\n"));
}

void ProfileDocumentTest::failedWriteLeavesFileAsItWas()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zorvobotloader.ini");
    const QByteArray before = "[Zuravare]\r\nterm=1\r\n";
    writeBytes(path, before);
    // With read-only permissions set on it, the file cannot be written, and the write must fail.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    const std::optional<FileFailure> readOnly = writeProfileValue("ZuravAre", "term", "0", path);
    QVERIFY(readOnly);
    // The failure reports the path with the platform's native separators.
    QCOMPARE(readOnly->path, QDir::toNativeSeparators(path));
    QCOMPARE(readOnly->reason, QStringLiteral("Permission denied"));
    // The failed write must not have changed a byte.
    QCOMPARE(readBytes(path), before);

    // A write into a folder that does not exist fails rather than creating the folder, as the
    // check on the folder's existence at the end confirms.
    const std::optional<FileFailure> noFolder =
        writeProfileValue("ZuravAre", "term", "0", dir.filePath("missing/zorvobotloader.ini"));
    QVERIFY(noFolder);
    QCOMPARE(noFolder->path, QDir::toNativeSeparators(dir.filePath("missing/zorvobotloader.ini")));
    QVERIFY(!QFile::exists(dir.filePath("missing")));
}

// A settings file that is there but cannot be read would lose every other key if it were written
// as an empty file: it is left alone, and the write says why.
void ProfileDocumentTest::unreadableFileIsNotWrittenOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zorvobotloader.ini");
    const QByteArray before = "[Zuravare]\r\nterm=1\r\nAppPath=C:\\Games\\\r\n";
    writeBytes(path, before);
    // Write-only permission makes the file exist but be unreadable.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // The read is tried before the write, so the test only runs where the expected failure can
    // actually happen.
    if (QFile(path).open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions say");

    const std::optional<FileFailure> failure = writeProfileValue("ZuravAre", "term", "0", path);

    QVERIFY(failure);
    QCOMPARE(failure->reason, QStringLiteral("Permission denied"));
    // Read permission is restored only so that readBytes can confirm the original bytes are still
    // there.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readBytes(path), before);
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application object, since nothing here opens a
// window.
QTEST_GUILESS_MAIN(ProfileDocumentTest)
#include "profile_document_test.moc"
