/*
 * Tests libraryFoldersInList, which takes the bytes of a library list file, and
 * readLibraryFolderList, which reads them from a path. foldersInList checks every row both ways,
 * through a file in the test's temporary folder, so the two functions must agree. Rows cover the
 * current shape (numbered blocks holding a "path" key) and the older shape (numbered keys whose
 * value is the path), syntax variants, and damaged input, where the paths read before the damage
 * are kept. The other tests check the file size cap and that a missing file, a folder, a pipe or a
 * link to a pipe each yield an empty list without blocking.
 */
#include "logic/steam/SteamLibraryList.h"
#include "support/FileBytes.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
// The list as Steam writes it now, on a machine with a second library on another disk.
const QByteArray CurrentList = "\"libraryfolders\"\n"
                               "{\n"
                               "\t\"contentstatsid\"\t\t\"-5179062357139427612\"\n"
                               "\t\"0\"\n"
                               "\t{\n"
                               "\t\t\"path\"\t\t\"/home/me/.local/share/Steam\"\n"
                               "\t\t\"label\"\t\t\"\"\n"
                               "\t\t\"contentid\"\t\t\"2813127548713466325\"\n"
                               "\t\t\"totalsize\"\t\t\"0\"\n"
                               "\t\t\"apps\"\n"
                               "\t\t{\n"
                               "\t\t\t\"70\"\t\t\"501839622\"\n"
                               "\t\t\t\"228980\"\t\t\"173225744\"\n"
                               "\t\t}\n"
                               "\t}\n"
                               "\t\"1\"\n"
                               "\t{\n"
                               "\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n"
                               "\t\t\"label\"\t\t\"Games\"\n"
                               "\t\t\"apps\"\n"
                               "\t\t{\n"
                               "\t\t}\n"
                               "\t}\n"
                               "}\n";

// Blocks nested the given number of levels inside the first library, closed again, then a
// second library.
QByteArray listNestedInside(int levels)
{
    // Callers pass at least 2: the root and library "0" supply two levels, and levels - 2 further
    // "x" blocks are added. For 16 that is 14 blocks, giving 16 levels. "/first" comes before the
    // nesting and "/second" after it.
    return "\"libraryfolders\" { \"0\" { \"path\" \"/first\" " + QByteArray("\"x\" { ").repeated(levels - 2) +
           QByteArray("} ").repeated(levels - 2) + "} \"1\" { \"path\" \"/second\" } }";
}

// A list of one library padded with a comment to exactly the given size.
QByteArray listOfSize(qsizetype size)
{
    // Everything after the "//" is a comment to the end of the file, so padding never changes the
    // one library.
    QByteArray list = "\"libraryfolders\" { \"0\" { \"path\" \"/mnt/games\" } }\n//";
    // Padding is size minus the base length, so size must be at least the base length; the callers
    // pass one mebibyte or more.
    list.append(size - list.size(), 'x');
    return list;
}
} // namespace

class SteamLibraryListTest : public QObject {
    Q_OBJECT

private slots:
    void foldersInList_data();
    void foldersInList();
    void fileOverTheByteCapNamesNoFolder_data();
    void fileOverTheByteCapNamesNoFolder();
    void fileThatIsNoRegularFileNamesNoFolder();

private:
    // Shared by every row, and each row writes the same file name inside it.
    QTemporaryDir m_folder;
};

void SteamLibraryListTest::foldersInList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("folders");

    const QStringList twoLibraries{"/home/me/.local/share/Steam", "/mnt/games/SteamLibrary"};
    QTest::newRow("current shape") << CurrentList << twoLibraries;
    // Non-numbered keys at root level are skipped; numbered keys with a plain value are taken as
    // paths, here "1" then "2".
    QTest::newRow("older shape, numbered keys under the root")
        << QByteArray("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1633031468\"\n"
                      "\t\"ContentStatsID\"\t\t\"-1234\"\n\t\"1\"\t\t\"/mnt/games/SteamLibrary\"\n"
                      "\t\"2\"\t\t\"/media/usb/Steam\"\n}\n")
        << QStringList{"/mnt/games/SteamLibrary", "/media/usb/Steam"};
    // Order follows the file, with keys 2, 1, 0 giving /b, /a, /c. The block form and the value
    // form can be mixed in one list.
    QTest::newRow("file order, not number order")
        << QByteArray("\"libraryfolders\" { \"2\" { \"path\" \"/b\" } \"1\" \"/a\" \"0\" { \"path\" \"/c\" } }")
        << QStringList{"/b", "/a", "/c"};
    // "path" may follow the apps block inside a library.
    QTest::newRow("path after the apps block")
        << QByteArray("\"libraryfolders\" { \"0\" { \"apps\" { \"70\" \"1\" } \"path\" \"/a\" } }")
        << QStringList{"/a"};
    QTest::newRow("keys in any letter case")
        << QByteArray("\"LIBRARYFOLDERS\" { \"0\" { \"Path\" \"/a\" } }") << QStringList{"/a"};

    // A "//" comment runs to the end of the line: it can hide a whole library block, and it can
    // end the file with no line end.
    QTest::newRow("comments") << QByteArray(
                                     "// written by Steam\n\"libraryfolders\" // the root\n{\n"
                                     "// \"9\" { \"path\" \"/commented/out\" }\n"
                                     "\t\"0\" { \"path\" \"/a\" // the first library\n } // end\n}// no line end")
                              << QStringList{"/a"};
    // "//" inside a quoted value, or inside an unquoted token such as /mnt//games, is kept as part
    // of the value.
    QTest::newRow("slashes inside a value are no comment")
        << QByteArray("\"libraryfolders\" { \"1\" \"//server/share\" \"2\" /mnt//games }")
        << QStringList{"//server/share", "/mnt//games"};
    QTest::newRow("escaped backslashes and quotes")
        << QByteArray(R"("libraryfolders" { "0" { "path" "D:\\Games\\Steam" } "1" "/mnt/say \"hi\"" })")
        << QStringList{"D:\\Games\\Steam", "/mnt/say \"hi\""};
    // A backslash before any other character is kept with that character, so \G and \n stay two
    // characters; "\\" at the end gives a single trailing backslash.
    QTest::newRow("other backslashes kept as written")
        << QByteArray(R"("libraryfolders" { "1" "C:\Games\new" "2" "/trailing\\" })")
        << QStringList{"C:\\Games\\new", "/trailing\\"};
    // A line end inside quotes belongs to the value.
    QTest::newRow("line end inside a quoted value")
        << QByteArray("\"libraryfolders\" { \"1\" \"/a\nb\" }") << QStringList{"/a\nb"};
    QTest::newRow("UTF-8 path") << QByteArray("\"libraryfolders\" { \"1\" \"/media/J\xc3\xbcrgen/Spiele\" }")
                                << QStringList{QString::fromUtf8("/media/J\xc3\xbcrgen/Spiele")};
    // An invalid byte is decoded to U+FFFD, not dropped.
    QTest::newRow("invalid UTF-8 becomes a replacement character")
        << QByteArray("\"libraryfolders\" { \"1\" \"/a\xff\" }") << QStringList{QStringLiteral("/a\uFFFD")};
    // Unquoted tokens work for keys and values alike; the empty label value is skipped without
    // harm.
    QTest::newRow("unquoted tokens") << QByteArray("libraryfolders\n{\n 0 { path /mnt/games label \"\" }\n 1 /old\n}")
                                     << QStringList{"/mnt/games", "/old"};
    // With no blanks at all, an unquoted token ends at the next brace or quote.
    QTest::newRow("unquoted token ends at a brace or quote")
        << QByteArray("libraryfolders{0{path /a}1\"/b\"}") << QStringList{"/a", "/b"};
    QTest::newRow("no blanks at all") << QByteArray("\"libraryfolders\"{\"0\"{\"path\"\"/a\"}\"1\"{\"path\"\"/b\"}}")
                                      << QStringList{"/a", "/b"};
    QTest::newRow("CR LF, tabs, vertical tabs, form feeds")
        << QByteArray("\r\n\"libraryfolders\"\r\n{\r\n\v\"0\"\f{\r\n\t\t\"path\"\t\"/a\"\r\n}\r\n}\r\n")
        << QStringList{"/a"};
    // A leading UTF-8 byte order mark is skipped before the root key.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf\"libraryfolders\" { \"1\" \"/a\" }")
                                     << QStringList{"/a"};
    // Empty paths are dropped in both the block form and the value form.
    QTest::newRow("empty paths left out")
        << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"\" } \"1\" \"\" \"2\" \"/a\" }") << QStringList{"/a"};
    // Only a "path" directly inside a numbered library counts, or a numbered key's value at root
    // level. A path at root level, one inside apps or a named block, a label, and the key "x1" all
    // yield nothing.
    QTest::newRow("paths outside a numbered library ignored")
        << QByteArray("\"libraryfolders\" { \"path\" \"/root\" \"mounts\" { \"path\" \"/named\" } "
                      "\"0\" { \"apps\" { \"path\" \"/apps\" } \"label\" \"/label\" } \"x1\" \"/x1\" }")
        << QStringList{};
    // The root key must be libraryfolders, in any letter case.
    QTest::newRow("another root names no folder")
        << QByteArray("\"AppState\" { \"1\" \"/a\" \"0\" { \"path\" \"/b\" } }") << QStringList{};
    // If the first root holds a value instead of a block, the result is empty and the second root
    // is never read.
    QTest::newRow("a root with a value instead of a block")
        << QByteArray("\"libraryfolders\" \"/a\" \"libraryfolders\" { \"1\" \"/b\" }") << QStringList{};
    QTest::newRow("only the first root is read")
        << QByteArray("\"libraryfolders\" { \"1\" \"/a\" } \"libraryfolders\" { \"1\" \"/b\" }") << QStringList{"/a"};

    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("only blanks and comments") << QByteArray(" \r\n\t// nothing here\n") << QStringList{};
    QTest::newRow("garbage text") << QByteArray("Hello, world! 1 2 3 ]][[ =>") << QStringList{};
    QTest::newRow("binary") << QByteArray::fromHex("7f454c460201010000000000fffe7b227d8001") << QStringList{};
    // The cut falls six bytes into "/mnt/games", inside an unterminated string, so only the first
    // library is returned.
    QTest::newRow("truncated mid-string")
        << CurrentList.first(CurrentList.indexOf("/mnt/games") + 6) << QStringList{"/home/me/.local/share/Steam"};
    QTest::newRow("truncated after a key")
        << QByteArray("\"libraryfolders\" { \"1\" \"/a\" \"2\"") << QStringList{"/a"};
    // A list ending right after a backslash inside a quoted value drops that unfinished value.
    QTest::newRow("truncated in an escape")
        << QByteArray("\"libraryfolders\" { \"1\" \"/a\" \"2\" \"/b\\") << QStringList{"/a"};
    // The cut is made at the last "\t}", so library "1" and the root are never closed, yet both
    // paths were already read.
    QTest::newRow("closing braces missing") << CurrentList.first(CurrentList.lastIndexOf("\t}")) << twoLibraries;
    // The first surplus brace closes the root, so "/b" after it is not read.
    QTest::newRow("closing braces to spare")
        << QByteArray("\"libraryfolders\" { \"1\" \"/a\" \"0\" { } } } \"2\" \"/b\" }") << QStringList{"/a"};
    QTest::newRow("opening brace first") << QByteArray("{ \"libraryfolders\" { \"1\" \"/a\" } }") << QStringList{};
    // A block with no key ends the reading; the paths read before it are kept.
    QTest::newRow("block where a key belongs")
        << QByteArray("\"libraryfolders\" { \"1\" \"/a\" { \"2\" \"/b\" } }") << QStringList{"/a"};
    // A key directly before a closing brace ends the reading, so "/b" is lost.
    QTest::newRow("key without a value before a closing brace")
        << QByteArray("\"libraryfolders\" { \"1\" \"/a\" \"0\" { \"path\" } \"2\" \"/b\" }") << QStringList{"/a"};
    // Sixteen levels, as RELIABILITY.md says (a real list nests three), written out so that a change
    // to the program's constant shows.
    QTest::newRow("nesting up to the cap is read through") << listNestedInside(16) << QStringList{"/first", "/second"};
    // One level past the cap ends the reading at the nesting, keeping only the path that came
    // before it.
    QTest::newRow("nesting past the cap ends the reading") << listNestedInside(17) << QStringList{"/first"};
    // Any depth past the cap gives the same result as 17 levels.
    QTest::newRow("very deep nesting") << listNestedInside(100000) << QStringList{"/first"};
}

void SteamLibraryListTest::foldersInList()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, folders);

    // The in-memory parse and the file read must both give the expected folders.
    QCOMPARE(libraryFoldersInList(list), folders);

    const QString path = m_folder.filePath(QStringLiteral("libraryfolders.vdf"));
    writeBytes(path, list);
    QCOMPARE(readLibraryFolderList(path), folders);
}

void SteamLibraryListTest::fileOverTheByteCapNamesNoFolder_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QStringList>("folders");

    // The cap the README promises, written out here so that a change to the program's constant shows.
    constexpr qsizetype OneMebibyte = 1024 * 1024;
    // A file of exactly the cap is still read.
    QTest::newRow("at the cap") << OneMebibyte << QStringList{"/mnt/games"};
    QTest::newRow("one byte over") << OneMebibyte + 1 << QStringList{};
    QTest::newRow("ten times over") << 10 * OneMebibyte << QStringList{};
}

void SteamLibraryListTest::fileOverTheByteCapNamesNoFolder()
{
    QFETCH(qsizetype, size);
    QFETCH(QStringList, folders);

    const QString path = m_folder.filePath(QStringLiteral("large.vdf"));
    writeBytes(path, listOfSize(size));
    // Guards the row itself: the file must really have the intended size, or the cap would go
    // untested.
    QCOMPARE(QFileInfo(path).size(), size);
    QCOMPARE(readLibraryFolderList(path), folders);
}

void SteamLibraryListTest::fileThatIsNoRegularFileNamesNoFolder()
{
    // A missing file yields an empty list.
    QCOMPARE(readLibraryFolderList(m_folder.filePath(QStringLiteral("missing.vdf"))), QStringList{});

    const QString folder = m_folder.filePath(QStringLiteral("folder.vdf"));
    QVERIFY(QDir().mkpath(folder));
    // A folder at the path yields an empty list.
    QCOMPARE(readLibraryFolderList(folder), QStringList{});

#ifdef Q_OS_UNIX
    // A pipe with no writer would block a read for ever.
    const QString pipe = m_folder.filePath(QStringLiteral("pipe.vdf"));
    // mkfifo returns 0 on success; no writer ever opens this pipe.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The test returns here only if the reader never waits on the pipe.
    QCOMPARE(readLibraryFolderList(pipe), QStringList{});

    const QString linkToPipe = m_folder.filePath(QStringLiteral("link.vdf"));
    QVERIFY(QFile::link(pipe, linkToPipe));
    // A link to the pipe is refused too, so the check looks at what the link points to.
    QCOMPARE(readLibraryFolderList(linkToPipe), QStringList{});
#endif
}

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(SteamLibraryListTest)
#include "steam_library_list_test.moc"
