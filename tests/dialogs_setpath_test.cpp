/*
 * Tests the game path dialog made by gamePathDialogFor. The stored AppName decides which game
 * option starts selected. Only OK stores the path and the game; Cancel, Escape and the close box
 * store nothing. An empty path draws a warning, Browse appends a folder separator, and with no
 * stored path the dialog looks for Half-Life with Day of Defeat in the home folder's Steam
 * libraries. Each test builds a DialogContext, stores settings with writeProfileValue and opens
 * the dialog. It then clicks controls by object name and checks the stored values, the file bytes,
 * the number of restart requests and the fake messages.
 */
#include "logic/files/FileSystemPath.h"
#include "logic/settings/ProfileFile.h"
#include "support/Clicks.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/ScopedEnvironment.h"
#include "widgets/window/GamePathDialogOverWindow.h"
#include "widgets/files/WidgetFiles.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {
// stored() returns this when a key is absent, so comparing with it shows that nothing was stored.
const QString Sentinel = QStringLiteral("oops...data not in file!");
// The stored game folder already ends in a backslash.
const QString GameFolder = QStringLiteral("C:\\Sierra\\Half-Life\\");

// A main window's context over a settings file in a temporary program folder, for a user whose
// home folder starts empty; restart requests are counted.
struct DialogContext {
    TemporaryHome home;
    QTemporaryDir programFolder;
    MainControls controls;
    RunValues values;
    FakeServices fakes;
    WidgetFiles files{fakes.messages, nullptr};
    int restarts = 0;
    // Declared after the members it refers to, so they are constructed before the context takes
    // references to them; each restart request adds one to restarts.
    WindowContext context{controls, values, fakes.services, files, nullptr, [this] { ++restarts; }};

    DialogContext()
    {
        values.programFolder = programFolder.path();
        values.settingsFilePath = values.programFolder + QStringLiteral("\\zorvobotloader.ini");
    }
    void store(const QString& key, const QString& value)
    {
        // writeProfileValue returns false or zero on success, hence the negation. The section is
        // written as ZuravAre but read as Zuravare, so the lookups rely on section names matching
        // regardless of case.
        QVERIFY(!writeProfileValue(QStringLiteral("ZuravAre"), key, value, values.settingsFilePath));
    }
    QString stored(const QString& key) const
    {
        // Gives Sentinel when the key or the file is missing.
        return readProfileValue(QStringLiteral("Zuravare"), key, Sentinel, values.settingsFilePath);
    }
    QByteArray settingsBytes() const { return readBytes(toFileSystemPath(values.settingsFilePath)); }
};

// The Steam libraries of a home folder: folders made under it, and the libraries that the list
// of Steam's own folder names, ~/.local/share/Steam/steamapps/libraryfolders.vdf.
struct SteamHome {
    // Paths relative to the home folder, without the "~/" prefix, made as folders before the
    // dialog opens.
    QStringList folders;
    // Written with the "~/" prefix and expanded by fromHome when the list file is written.
    QStringList listedLibraries;
};

// A path written from the home folder ("~/games") on the home folder of the context.
QString fromHome(const QString& path, const DialogContext& ctx)
{
    // mid(1) keeps the slash, so "~/games" becomes the home path followed by "/games"; other
    // paths, including "", are returned unchanged.
    return path.startsWith(QLatin1String("~/")) ? ctx.home.path() + path.mid(1) : path;
}

// Makes the folders and then, only when some library is listed, writes Steam's library list;
// entries are keyed "0", "1" and so on by index, each with its "path" value.
void layOut(const SteamHome& steam, const DialogContext& ctx)
{
    for (const QString& folder : steam.folders)
        ctx.home.makeFolder(folder);
    // With nothing listed no list file exists, so the dialog must still find Steam's own library.
    if (steam.listedLibraries.isEmpty())
        return;
    QByteArray list = "\"libraryfolders\"\n{\n";
    for (qsizetype i = 0; i < steam.listedLibraries.size(); ++i) {
        // QFile::encodeName turns the path into the 8-bit encoding the system uses for file names.
        list += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" +
                QFile::encodeName(fromHome(steam.listedLibraries[i], ctx)) + "\"\n\t}\n";
    }
    writeBytes(ctx.home.path() + "/.local/share/Steam/steamapps/libraryfolders.vdf", list + "}\n");
}
} // namespace

// Lets SteamHome be used as a QTest data column.
Q_DECLARE_METATYPE(SteamHome)

class SetPathTest : public QObject {
    Q_OBJECT

private slots:
    void preselectionAndOk_data();
    void preselectionAndOk();
    void firstRunShowsAnEmptyPathAndHalfLife();
    void onlyOkStoresTheGame_data();
    void onlyOkStoresTheGame();
    void okWithEmptyPathStaysOpen();
    void browseAppendsSeparator_data();
    void browseAppendsSeparator();
    void cancelAfterBrowsingKeepsTheStoredGame();
    void steamOffersItsGame_data();
    void steamOffersItsGame();
};

void SetPathTest::preselectionAndOk_data()
{
    // An empty optional means no AppName key is stored at all.
    QTest::addColumn<std::optional<QString>>("storedName");
    QTest::addColumn<QString>("optionClicked");
    QTest::addColumn<bool>("halfLifeSelected");
    QTest::addColumn<bool>("counterStrikeSelected");
    QTest::addColumn<QString>("executableName");
    QTest::addColumn<QByteArray>("storedLine");
    QTest::addColumn<int>("restarts");

    const std::optional<QString> missing;
    // executableName is what the run takes from the stored name when the dialog is shown. When OK
    // stores a game, the AppName line ends in a blank before CR LF, and a restart is requested.
    QTest::newRow("hl.exe") << std::optional<QString>("hl.exe") << "" << true << false << "hl.exe"
                            << QByteArray("AppName=hl.exe \r\n") << 1;
    // A trailing blank on the stored name still selects Half-Life, and executableName comes back
    // without the blank.
    QTest::newRow("stored with its blank") << std::optional<QString>("hl.exe ") << "" << true << false << "hl.exe"
                                           << QByteArray("AppName=hl.exe \r\n") << 1;
    QTest::newRow("cstrike.exe") << std::optional<QString>("cstrike.exe") << "" << false << true << "cstrike.exe"
                                 << QByteArray("AppName=cstrike.exe \r\n") << 1;
    // OK without a program stores neither key: the stored program stays as it was.
    QTest::newRow("capitals match nothing") << std::optional<QString>("HL.EXE") << "" << false << false << "HL.EXE"
                                            << QByteArray("AppName=HL.EXE\r\n") << 0;
    QTest::newRow("other program") << std::optional<QString>("hlds.exe") << "" << false << false << "hlds.exe"
                                   << QByteArray("AppName=hlds.exe\r\n") << 0;
    QTest::newRow("missing key is Half-Life")
        << missing << "" << true << false << "hl.exe" << QByteArray("AppName=hl.exe \r\n") << 1;
    QTest::newRow("user picks Counter-Strike over stored hl.exe")
        << std::optional<QString>("hl.exe") << "optcs" << true << false << "hl.exe"
        << QByteArray("AppName=cstrike.exe \r\n") << 1;
    // Once an option is clicked, OK stores it and asks for a restart, even though the stored name
    // matched no option when the dialog opened.
    QTest::newRow("user picks Half-Life after no match") << std::optional<QString>("HL.EXE") << "opthl" << false
                                                         << false << "HL.EXE" << QByteArray("AppName=hl.exe \r\n") << 1;
}

void SetPathTest::preselectionAndOk()
{
    QFETCH(std::optional<QString>, storedName);
    QFETCH(QString, optionClicked);
    QFETCH(bool, halfLifeSelected);
    QFETCH(bool, counterStrikeSelected);
    QFETCH(QString, executableName);
    QFETCH(QByteArray, storedLine);
    QFETCH(int, restarts);

    DialogContext ctx;
    ctx.store(QStringLiteral("AppPath"), GameFolder);
    if (storedName)
        ctx.store(QStringLiteral("AppName"), *storedName);

    // The test owns the dialog through the returned pointer and uses it by reference.
    const std::unique_ptr<GamePathDialog> made = gamePathDialogFor(ctx.context);
    GamePathDialog& dialog = *made;
    bool openAtRestart = false;
    // Records whether the dialog is still visible when the restart is requested; the check below
    // requires it to be hidden by then.
    ctx.context.requestRestart = [&] {
        ++ctx.restarts;
        openAtRestart = dialog.isVisible();
    };
    dialog.show();
    QCOMPARE(control<QRadioButton>(&dialog, "opthl")->isChecked(), halfLifeSelected);
    QCOMPARE(control<QRadioButton>(&dialog, "optcs")->isChecked(), counterStrikeSelected);
    // Set as soon as the dialog is shown, before any click.
    QCOMPARE(ctx.values.executableName, executableName);

    if (!optionClicked.isEmpty())
        clickButton(&dialog, optionClicked.toLatin1().constData());
    clickButton(&dialog, "OKButton");

    // On failure, the file's bytes are printed to show what was actually written.
    QVERIFY2(ctx.settingsBytes().contains(storedLine), ctx.settingsBytes().constData());
    QCOMPARE(ctx.stored(QStringLiteral("AppPath")), GameFolder);
    QCOMPARE(ctx.restarts, restarts);
    // The dialog stays open exactly when no restart was asked for, that is, when no game was
    // selected.
    QCOMPARE(dialog.isVisible(), restarts == 0);
    QVERIFY(!openAtRestart);
    if (restarts == 0) {
        QCOMPARE(ctx.fakes.messages.shown().size(), 1);
        const Message& message = ctx.fakes.messages.shown().first();
        QCOMPARE(message.text, QStringLiteral("Select Half-Life or Counter-Strike"));
        // Compared exactly, with its capital E, unlike the title of the empty-path warning.
        QCOMPARE(message.title, QStringLiteral("RirezEde Rudeve"));
        QCOMPARE(message.icon, MessageIcon::None);
    } else {
        QVERIFY(ctx.fakes.messages.shown().isEmpty());
    }
}

// With no settings at all, the box is empty and Half-Life is chosen; closing warns of the empty
// path, as any close with an empty path does, and stores nothing.
void SetPathTest::firstRunShowsAnEmptyPathAndHalfLife()
{
    DialogContext ctx;
    const std::unique_ptr<GamePathDialog> made = gamePathDialogFor(ctx.context);
    GamePathDialog& dialog = *made;
    dialog.show();
    QCOMPARE(control<QLineEdit>(&dialog, "txtpath")->text(), QString());
    QVERIFY(control<QRadioButton>(&dialog, "opthl")->isChecked());
    QCOMPARE(ctx.values.executableName, QStringLiteral("hl.exe"));
    // Showing the dialog does not create the settings file.
    QVERIFY(!QFileInfo::exists(toFileSystemPath(ctx.values.settingsFilePath)));

    dialog.close();

    QVERIFY(!QFileInfo::exists(toFileSystemPath(ctx.values.settingsFilePath)));
    QCOMPARE(ctx.fakes.messages.texts(), QStringList{"You must enter Path"});
    QCOMPARE(ctx.restarts, 0);
}

void SetPathTest::onlyOkStoresTheGame_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("typedPath");
    QTest::addColumn<QString>("storedPath");

    // OK stores a typed path with the separator it lacks, as a browsed one has it, so that the
    // game's files are found under it. Every other close keeps the stored path.
    const QString separator = folderSeparator();
    QTest::newRow("OK, typed path") << "OK"
                                    << "D:\\Games\\Half-Life"
                                    << "D:\\Games\\Half-Life" + separator;
    QTest::newRow("OK, typed path with its separator") << "OK"
                                                       << "/home/me/Half-Life/"
                                                       << "/home/me/Half-Life/";
    // A trailing backslash counts as a separator here, so nothing is appended whatever
    // folderSeparator() returns.
    QTest::newRow("OK, typed path with a backslash") << "OK"
                                                     << "D:\\HL\\"
                                                     << "D:\\HL\\";
    // Each of the three other ways runs with a typed path, a path that already has its separator,
    // and an empty path.
    for (const QString way : {"Cancel", "close box", "Escape"}) {
        QTest::addRow("%s, typed path", qPrintable(way)) << way << "D:\\Games\\Half-Life" << GameFolder;
        QTest::addRow("%s, typed path with its separator", qPrintable(way))
            << way << "/home/me/Half-Life/" << GameFolder;
        QTest::addRow("%s, empty path", qPrintable(way)) << way << "" << GameFolder;
    }
}

void SetPathTest::onlyOkStoresTheGame()
{
    QFETCH(QString, way);
    QFETCH(QString, typedPath);
    QFETCH(QString, storedPath);

    DialogContext ctx;
    ctx.store(QStringLiteral("AppPath"), GameFolder);
    ctx.store(QStringLiteral("AppName"), QStringLiteral("hl.exe"));
    const QByteArray before = ctx.settingsBytes();
    const std::unique_ptr<GamePathDialog> made = gamePathDialogFor(ctx.context);
    GamePathDialog& dialog = *made;
    dialog.show();
    control<QLineEdit>(&dialog, "txtpath")->setText(typedPath);
    // Switching to Counter-Strike lets the checks see whether AppName was written.
    clickButton(&dialog, "optcs");

    if (way == QLatin1String("OK"))
        clickButton(&dialog, "OKButton");
    else if (way == QLatin1String("Cancel"))
        clickButton(&dialog, "CancelButton");
    else if (way == QLatin1String("close box"))
        dialog.close();
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);

    QVERIFY(!dialog.isVisible());
    dialog.reject(); // a closed dialog has nothing more to close
    QCOMPARE(ctx.stored(QStringLiteral("AppPath")), storedPath);
    if (way == QLatin1String("OK")) {
        QCOMPARE(ctx.stored(QStringLiteral("AppName")), QStringLiteral("cstrike.exe"));
        QCOMPARE(ctx.restarts, 1);
    } else {
        // Compared byte for byte, so neither key was rewritten, not even with the same value.
        QCOMPARE(ctx.settingsBytes(), before);
        QCOMPARE(ctx.restarts, 0);
    }
    // An empty path warns on every way of closing, with the Information icon and the title
    // "Rirezede Rudeve".
    if (typedPath.isEmpty()) {
        QCOMPARE(ctx.fakes.messages.shown().size(), 1);
        const Message& message = ctx.fakes.messages.shown().first();
        QCOMPARE(message.text, QStringLiteral("You must enter Path"));
        QCOMPARE(message.title, QStringLiteral("Rirezede Rudeve"));
        QCOMPARE(message.icon, MessageIcon::Information);
    } else {
        QVERIFY(ctx.fakes.messages.shown().isEmpty());
    }
}

void SetPathTest::okWithEmptyPathStaysOpen()
{
    DialogContext ctx;
    ctx.store(QStringLiteral("AppPath"), GameFolder);
    ctx.store(QStringLiteral("AppName"), QStringLiteral("cstrike.exe"));
    const std::unique_ptr<GamePathDialog> made = gamePathDialogFor(ctx.context);
    GamePathDialog& dialog = *made;
    dialog.show();
    control<QLineEdit>(&dialog, "txtpath")->clear();

    clickButton(&dialog, "OKButton");

    QVERIFY(dialog.isVisible());
    QCOMPARE(ctx.fakes.messages.texts(), QStringList{QStringLiteral("You must enter Path")});
    QCOMPARE(ctx.fakes.messages.shown().first().icon, MessageIcon::Information);
    QCOMPARE(ctx.fakes.messages.shown().first().title, QStringLiteral("Rirezede Rudeve"));
    // The line written by store() is still there, so the cleared box was not stored.
    QVERIFY(ctx.settingsBytes().contains("AppPath=" + GameFolder.toLatin1() + "\r\n"));
    // Lines that OK writes end in a blank, so this line without one is still the one store()
    // wrote.
    QVERIFY(ctx.settingsBytes().contains("AppName=cstrike.exe\r\n")); // not rewritten
    QCOMPARE(ctx.restarts, 0);
}

void SetPathTest::browseAppendsSeparator_data()
{
    QTest::addColumn<std::optional<QString>>("chosen");
    QTest::addColumn<QString>("expected");

    QTest::newRow("folder") << std::optional<QString>("/home/player/Sierra/Half-Life")
                            << "/home/player/Sierra/Half-Life" + folderSeparator();
    // A browsed folder gets the separator even when it already ends in a backslash, unlike a typed
    // path on OK.
    QTest::newRow("root gets a second separator") << std::optional<QString>("C:\\") << "C:\\" + folderSeparator();
    // An empty optional cancels the folder chooser; the box keeps the stored path it showed.
    QTest::newRow("cancelled") << std::optional<QString>() << GameFolder;
}

void SetPathTest::browseAppendsSeparator()
{
    QFETCH(std::optional<QString>, chosen);
    QFETCH(QString, expected);

    DialogContext ctx;
    ctx.store(QStringLiteral("AppPath"), GameFolder);
    const std::unique_ptr<GamePathDialog> made = gamePathDialogFor(ctx.context);
    GamePathDialog& dialog = *made;
    dialog.show();
    // Queues the answer that the fake folder chooser gives on its next use.
    ctx.fakes.folders.chooseNext(chosen);

    clickButton(&dialog, "Command1");

    QCOMPARE(control<QLineEdit>(&dialog, "txtpath")->text(), expected);
    // Exactly one chooser was opened, with this title.
    QCOMPARE(ctx.fakes.folders.titles(), QStringList{QStringLiteral("Select Path to Executable")});
    QVERIFY(dialog.isVisible());
}

void SetPathTest::cancelAfterBrowsingKeepsTheStoredGame()
{
    DialogContext ctx;
    ctx.store(QStringLiteral("AppPath"), GameFolder);
    ctx.store(QStringLiteral("AppName"), QStringLiteral("cstrike.exe"));
    const std::unique_ptr<GamePathDialog> made = gamePathDialogFor(ctx.context);
    GamePathDialog& dialog = *made;
    dialog.show();
    // Neither the browsed folder nor the clicked option may reach the file once Cancel is pressed.
    ctx.fakes.folders.chooseNext(QStringLiteral("/opt/Half-Life"));
    clickButton(&dialog, "Command1");
    clickButton(&dialog, "opthl");

    clickButton(&dialog, "CancelButton");

    QCOMPARE(ctx.stored(QStringLiteral("AppPath")), GameFolder);
    QCOMPARE(ctx.stored(QStringLiteral("AppName")), QStringLiteral("cstrike.exe"));
    QCOMPARE(ctx.restarts, 0);
    QVERIFY(ctx.fakes.messages.shown().isEmpty());
}

void SetPathTest::steamOffersItsGame_data()
{
    QTest::addColumn<std::optional<QString>>("storedPath");
    QTest::addColumn<SteamHome>("steam");
    QTest::addColumn<QString>("shownPath");
    QTest::addColumn<QString>("browseStart");

    const std::optional<QString> missing;
    // Written with "~/" and expanded against each context's home folder by fromHome.
    const QString steamGames = "~/.local/share/Steam/steamapps/common";
    const QString secondGames = "~/games/Steam Library/steamapps/common";
    // Half-Life with Day of Defeat's maps in Steam's own library, and no library list.
    const SteamHome ownLibrary{{steamGames.mid(2) + "/Half-Life/dod/maps"}, {}};
    // Steam's own library holds another game only; Half-Life with Day of Defeat is found only
    // through the second library the list names.
    const SteamHome secondLibrary{{steamGames.mid(2) + "/Other Game", secondGames.mid(2) + "/Half-Life/dod/maps"},
                                  {"~/.local/share/Steam", "~/games/Steam Library"}};
    const QString separator = folderSeparator();
    // Nothing is offered; fromHome leaves "" as it is, so Browse is expected to start from an
    // empty folder.
    QTest::newRow("no Steam") << missing << SteamHome{} << ""
                              << "";
    QTest::newRow("Steam's own library") << missing << ownLibrary << steamGames + "/Half-Life" + separator
                                         << steamGames;
    // An empty stored path is treated like a missing one.
    QTest::newRow("an empty stored path")
        << std::optional<QString>("") << ownLibrary << steamGames + "/Half-Life" + separator << steamGames;
    QTest::newRow("a second library the list names")
        << missing << secondLibrary << secondGames + "/Half-Life" + separator << secondGames;
    // Only a valve folder under Half-Life, so nothing is offered, yet Browse still starts among
    // Steam's games.
    QTest::newRow("Half-Life without Day of Defeat")
        << missing << SteamHome{{steamGames.mid(2) + "/Half-Life/valve/maps"}, {}} << "" << steamGames;
    // The stored path is shown instead of the Steam game, while Browse still starts among Steam's
    // games.
    QTest::newRow("a stored path comes first")
        << std::optional<QString>(GameFolder) << ownLibrary << GameFolder << steamGames;
}

// With no stored path the box shows the game Steam installed, ready for OK, and Browse starts
// among Steam's games. OK stores what the box shows.
void SetPathTest::steamOffersItsGame()
{
    QFETCH(std::optional<QString>, storedPath);
    QFETCH(SteamHome, steam);
    QFETCH(QString, shownPath);
    QFETCH(QString, browseStart);
#ifdef Q_OS_WIN
    QSKIP("Steam installs Half-Life under its own folder on Windows");
#endif

    DialogContext ctx;
    layOut(steam, ctx);
    if (storedPath)
        ctx.store(QStringLiteral("AppPath"), *storedPath);
    // The game is always stored, so whether OK stores anything depends only on the box.
    ctx.store(QStringLiteral("AppName"), QStringLiteral("hl.exe"));

    const std::unique_ptr<GamePathDialog> made = gamePathDialogFor(ctx.context);
    GamePathDialog& dialog = *made;
    dialog.show();
    QCOMPARE(control<QLineEdit>(&dialog, "txtpath")->text(), fromHome(shownPath, ctx));
    clickButton(&dialog, "Command1");
    // One browse was started, from the folder that the row names.
    QCOMPARE(ctx.fakes.folders.startFolders(), QStringList{fromHome(browseStart, ctx)});

    // OK on an empty box asks for a path and stores nothing.
    clickButton(&dialog, "OKButton");
    // With an empty box nothing is stored, so the read falls back to Sentinel; otherwise the
    // expanded shown path is stored.
    QCOMPARE(ctx.stored(QStringLiteral("AppPath")), shownPath.isEmpty() ? Sentinel : fromHome(shownPath, ctx));
    QCOMPARE(ctx.restarts, shownPath.isEmpty() ? 0 : 1);
}

QTEST_MAIN(SetPathTest)
#include "dialogs_setpath_test.moc"
