/*
 * Tests steamLibraryFolders and findSteamHalfLife against folder trees built in a temporary
 * folder. Each data row gives a DiskLayout of folders, links and library lists, with every name
 * relative to the scratch folder. ScratchDisk builds that layout and turns relative names into
 * absolute paths. Expected values are turned into absolute paths the same way, so rows stay short
 * and still compare exactly. Before anything is built, whyTheDiskCannotHold skips rows the host
 * cannot represent. The last test moves the working folder into the scratch folder and restores it
 * before comparing, so a failing comparison never leaves the process elsewhere.
 */
#include "logic/steam/SteamHalfLife.h"
#include "logic/steam/SteamLibraries.h"
#include "support/FileBytes.h"

#include <QtTest>

namespace {
// The Steam roots under the home folder "home", in the order they are searched.
const QString Root = QStringLiteral("home/.local/share/Steam");
// Second in search order; one row makes it a link to Root, and every other row makes it a real
// folder.
const QString Link = QStringLiteral("home/.steam/steam");
const QString Flatpak = QStringLiteral("home/.var/app/com.valvesoftware.Steam/.local/share/Steam");
const QString Snap = QStringLiteral("home/snap/steam/common/.local/share/Steam");

QString common(const QString& library)
{
    // Stays relative until passed through ScratchDisk::path, so common("disk") is
    // "disk/steamapps/common".
    return library + QLatin1String("/steamapps/common");
}

QString game(const QString& library)
{
    return common(library) + QLatin1String("/Half-Life");
}

QString maps(const QString& library)
{
    // The deepest folder of an installed game: listing maps(x) alone in DiskLayout::folders lays
    // out common, the game folder and dod, because each folder is made with mkpath.
    return game(library) + QLatin1String("/dod/maps");
}

// Folders, links and Steam library lists laid out on a scratch disk. Every path is relative to
// the scratch folder, which holds the home folder "home".
struct DiskLayout {
    // Made with mkpath, so each entry also creates all of its parents.
    QStringList folders;
    QMap<QString, QString> links;     // a link and the folder it points to
    QMap<QString, QStringList> lists; // a Steam root and the libraries its list names
};

// Why this system's disks cannot hold the layout, or nothing when they can. Steam's libraries are
// searched on Linux; on Windows a link is a shortcut file, and names that differ in letter case
// alone name one folder.
QString whyTheDiskCannotHold(const DiskLayout& layout)
{
#ifdef Q_OS_WIN
    // On Windows, any link in the layout skips the whole row.
    if (!layout.links.isEmpty())
        return QStringLiteral("Windows makes a shortcut file, not a link to a folder");
    // Collects every folder together with all its ancestors, so a case clash in a parent counts
    // too.
    QSet<QString> folders;
    for (const QString& folder : layout.folders) {
        // section(..., 0, -2) drops the last part, so "a/B/c" gives "a/B", then "a", then an empty
        // string, which ends the loop.
        for (QString part = folder; !part.isEmpty(); part = part.section(QLatin1Char('/'), 0, -2))
            folders.insert(part);
    }
    QSet<QString> lowerCase;
    for (const QString& folder : folders)
        lowerCase.insert(folder.toLower());
    // Lowering merges names that differ only in case: "x/steamapps" and "x/SteamApps" give two
    // folders but one lower-case name.
    if (lowerCase.size() != folders.size())
        return QStringLiteral("Windows takes names that differ in letter case alone for one name");
#else
    // Other systems hold every layout.
    Q_UNUSED(layout);
#endif
    // An empty reason lets the row run.
    return QString();
}

// A scratch disk with a layout on it.
class ScratchDisk {
public:
    explicit ScratchDisk(const DiskLayout& layout)
    {
        // Folders come first so that links have targets; lists come last so they land in folders
        // that already exist.
        for (const QString& folder : layout.folders)
            QDir().mkpath(path(folder));
        for (auto link = layout.links.cbegin(); link != layout.links.cend(); ++link) {
            // A link's parent may not be in the layout, as with "mnt" for "mnt/games", so it is
            // made here.
            QDir().mkpath(QFileInfo(path(link.key())).absolutePath());
            // QFile::link takes the target first and the new link's name second.
            QFile::link(path(link.value()), path(link.key()));
        }
        for (auto list = layout.lists.cbegin(); list != layout.lists.cend(); ++list)
            writeBytes(path(list.key() + QLatin1String("/steamapps/libraryfolders.vdf")), listNaming(list.value()));
    }

    // A path on the disk, as the program sees it; an empty path stays empty.
    QString path(const QString& relativePath) const
    {
        // path("disk") gives "<scratch>/disk"; an empty expected folder therefore stays empty and
        // compares against an empty result.
        return relativePath.isEmpty() ? QString() : m_folder.path() + QLatin1Char('/') + relativePath;
    }

    QString home() const { return path(QStringLiteral("home")); }

private:
    // The library list as Steam writes it, naming the libraries by their paths on the disk.
    QByteArray listNaming(const QStringList& libraries) const
    {
        // Libraries are numbered 0, 1, ... in the order the row gives, each with an absolute path,
        // so the order written is the order the row gives.
        QByteArray list = "\"libraryfolders\"\n{\n";
        for (qsizetype i = 0; i < libraries.size(); ++i) {
            list += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + path(libraries[i]).toUtf8() +
                    "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"70\"\t\t\"0\"\n\t\t}\n\t}\n";
        }
        return list + "}\n";
    }

    // Removed with its contents when the ScratchDisk goes, so each row starts from an empty
    // folder.
    QTemporaryDir m_folder;
};
} // namespace

// Lets addColumn and QFETCH carry a DiskLayout.
Q_DECLARE_METATYPE(DiskLayout)

class SteamLibrariesTest : public QObject {
    Q_OBJECT

private slots:
    void librariesInSearchOrder_data();
    void librariesInSearchOrder();
    void halfLifeFound_data();
    void halfLifeFound();
    void relativePathsAreNotSearched();
};

void SteamLibrariesTest::librariesInSearchOrder_data()
{
    QTest::addColumn<DiskLayout>("layout");
    QTest::addColumn<QStringList>("libraries");

    // A home folder alone yields no libraries.
    QTest::newRow("no Steam at all") << DiskLayout{.folders = {"home"}} << QStringList{};
    // A root counts as a library even without a list file.
    QTest::newRow("the root alone") << DiskLayout{.folders = {Root}} << QStringList{Root};
    QTest::newRow("the root, then what its list names in that order")
        << DiskLayout{.folders = {Root, "disk1", "disk2"}, .lists = {{Root, {"disk2", "disk1"}}}}
        << QStringList{Root, "disk2", "disk1"};
    // The folders are created in reverse order, yet the result follows search order, with each
    // root's list right after that root.
    QTest::newRow("roots in order, each followed by its list")
        << DiskLayout{.folders = {Snap, Flatpak, Link, Root, "d1", "d2", "d3", "d4"},
                      .lists = {{Root, {"d1"}}, {Link, {"d2"}}, {Flatpak, {"d3"}}, {Snap, {"d4"}}}}
        << QStringList{Root, "d1", Link, "d2", Flatpak, "d3", Snap, "d4"};
    // The link resolves to Root, and Root's list names Root itself; the folder still appears once,
    // and the link never appears as a separate library.
    QTest::newRow("the link to the root gives it once")
        << DiskLayout{.folders = {Root, "disk"}, .links = {{Link, Root}}, .lists = {{Root, {Root, "disk"}}}}
        << QStringList{Root, "disk"};
    // "disk/" and "disk" name the folder Root's list already gave, so only Flatpak itself is added
    // after it.
    QTest::newRow("a library listed twice, by two roots")
        << DiskLayout{.folders = {Root, Flatpak, "disk"},
                      .lists = {{Root, {"disk"}}, {Flatpak, {Flatpak, "disk/", "disk"}}}}
        << QStringList{Root, "disk", Flatpak};
    // The first name met is kept as written, here the link; the later real name of the same folder
    // is dropped.
    QTest::newRow("a library listed by a link and by its own name")
        << DiskLayout{.folders = {Root, "disk"},
                      .links = {{"mnt/games", "disk"}},
                      .lists = {{Root, {"mnt/games", "disk"}}}}
        << QStringList{Root, "mnt/games"};
    // Names with no folder behind them, relative or under home, are left out.
    QTest::newRow("missing libraries left out")
        << DiskLayout{.folders = {Root, "disk"}, .lists = {{Root, {"gone", "disk", "home/gone"}}}}
        << QStringList{Root, "disk"};
}

void SteamLibrariesTest::librariesInSearchOrder()
{
    QFETCH(DiskLayout, layout);
    // Skips before building, because a link on Windows would produce a shortcut file instead of a
    // link.
    if (const QString reason = whyTheDiskCannotHold(layout); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QFETCH(QStringList, libraries);

    const ScratchDisk disk(layout);
    QStringList expected;
    for (const QString& library : libraries)
        expected.append(disk.path(library));
    // Expected libraries are made absolute with the same disk, so both sides share the scratch
    // prefix.
    QCOMPARE(steamLibraryFolders(disk.home()), expected);
}

void SteamLibrariesTest::halfLifeFound_data()
{
    QTest::addColumn<DiskLayout>("layout");
    QTest::addColumn<QString>("gameFolder");
    QTest::addColumn<QString>("commonFolder");

    // With no Steam, both folders come back empty.
    QTest::newRow("no Steam at all") << DiskLayout{.folders = {"home"}} << ""
                                     << "";
    // A steamapps folder without common gives neither folder.
    QTest::newRow("Steam with no game installed") << DiskLayout{.folders = {Root + "/steamapps"}} << ""
                                                  << "";
    QTest::newRow("game in the root's own library")
        << DiskLayout{.folders = {maps(Root)}} << game(Root) << common(Root);
    // The root is listed and has a common folder but no game, so the search moves on to the next
    // library.
    QTest::newRow("game in a library the list names")
        << DiskLayout{.folders = {common(Root), maps("disk")}, .lists = {{Root, {Root, "disk"}}}} << game("disk")
        << common("disk");
    // The root has no steamapps at all; the listed library is still searched.
    QTest::newRow("only a listed library has games")
        << DiskLayout{.folders = {Root, maps("disk")}, .lists = {{Root, {"disk"}}}} << game("disk") << common("disk");
    QTest::newRow("Half-Life without dod passed over")
        << DiskLayout{.folders = {game(Root), maps("disk")}, .lists = {{Root, {"disk"}}}} << game("disk")
        << common("disk");
    QTest::newRow("dod without maps passed over")
        << DiskLayout{.folders = {game(Root) + "/dod", maps("disk")}, .lists = {{Root, {"disk"}}}} << game("disk")
        << common("disk");
    // With no game anywhere, commonFolder is still filled, with the first common folder in search
    // order.
    QTest::newRow("no library holds dod/maps")
        << DiskLayout{.folders = {game(Root) + "/dod", common("disk")}, .lists = {{Root, {"disk"}}}} << ""
        << common(Root);
    // Case variants of the game, dod or maps folder are not accepted. The root's common folder
    // exists here, so commonFolder is still returned.
    QTest::newRow("names in other letter case are not the game")
        << DiskLayout{.folders = {common(Root) + "/half-life/dod/maps", game(Root) + "/DOD/maps",
                                  game(Root) + "/dod/Maps", Flatpak + "/SteamApps/common/Half-Life/dod/maps"}}
        << "" << common(Root);
    QTest::newRow("the root before the link, Flatpak and Snap")
        << DiskLayout{.folders = {maps(Snap), maps(Flatpak), maps(Link), maps(Root)}} << game(Root) << common(Root);
    QTest::newRow("the link before Flatpak and Snap")
        << DiskLayout{.folders = {maps(Snap), maps(Flatpak), maps(Link)}} << game(Link) << common(Link);
    QTest::newRow("Flatpak before Snap") << DiskLayout{.folders = {maps(Snap), maps(Flatpak)}} << game(Flatpak)
                                         << common(Flatpak);
    QTest::newRow("Snap alone") << DiskLayout{.folders = {maps(Snap)}} << game(Snap) << common(Snap);
    // A library from Root's list comes before the next root in search order, here Flatpak.
    QTest::newRow("a root's list before the next root")
        << DiskLayout{.folders = {Root, maps("disk"), maps(Flatpak)}, .lists = {{Root, {"disk"}}}} << game("disk")
        << common("disk");
}

void SteamLibrariesTest::halfLifeFound()
{
    QFETCH(DiskLayout, layout);
    if (const QString reason = whyTheDiskCannotHold(layout); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QFETCH(QString, gameFolder);
    QFETCH(QString, commonFolder);

    const ScratchDisk disk(layout);
    const SteamHalfLife found = findSteamHalfLife(disk.home());
    QCOMPARE(found.gameFolder, disk.path(gameFolder));
    // disk.path keeps an expected "" empty, so a missing game compares as an empty string.
    QCOMPARE(found.commonFolder, disk.path(commonFolder));
}

// A relative path would be looked for wherever the program happens to run.
void SteamLibrariesTest::relativePathsAreNotSearched()
{
    // "disk" holds a game, so finding it would show that a relative entry was resolved against the
    // working folder.
    const ScratchDisk disk(DiskLayout{.folders = {Root, "other", maps("disk")}});
    // Older list shape: the relative "disk" entry names a folder that exists relative to the new
    // working folder, while "other" is absolute.
    writeBytes(disk.path(Root + "/steamapps/libraryfolders.vdf"),
               "\"libraryfolders\" { \"1\" \"disk\" \"2\" \"" + disk.path("other").toUtf8() + "\" }");
    const QString workingFolder = QDir::currentPath();
    // From here on, "home" and "disk" would resolve inside the scratch folder if relative paths
    // were followed.
    QVERIFY(QDir::setCurrent(disk.path(".")));

    const QStringList fromRelativeHome = steamLibraryFolders(QStringLiteral("home"));
    const QStringList fromAbsoluteHome = steamLibraryFolders(disk.home());

    // Restored before any comparison, since a failing QCOMPARE returns from the function at once.
    QVERIFY(QDir::setCurrent(workingFolder));
    QCOMPARE(fromRelativeHome, QStringList{});
    // The absolute home yields Root and "other"; the relative "disk" entry is absent even though
    // that folder exists.
    QCOMPARE(fromAbsoluteHome, (QStringList{disk.path(Root), disk.path("other")}));
}

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(SteamLibrariesTest)
#include "steam_libraries_test.moc"
