#include "app/Subsystems.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/LoaderFixture.h"
#include "support/StandInProgram.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/services/QtDesktopOpener.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"
#include "widgets/window/RunValues.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {
// Used only as text: the fake desktop records it and nothing reads the disk. GameFolder ends in a
// backslash and ProgramFolder does not, and the expected rows keep that difference.
const QString GameFolder = QStringLiteral("C:\\Sierra\\Half-Life\\");
const QString ProgramFolder = QStringLiteral("C:\\Program Files\\RirezEde Rudeve");

// Clicks the control the way the user reaches it: a button, a menu item or a link caption.
void activate(QObject* control)
{
    // Buttons and link captions take a mouse click; a menu item is a QAction, not a widget, so it
    // is triggered instead. Any other object fails the test.
    if (auto* button = qobject_cast<QPushButton*>(control))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (auto* menuItem = qobject_cast<QAction*>(control))
        menuItem->trigger();
    else if (auto* label = qobject_cast<ClickableLabel*>(control))
        QTest::mouseClick(label, Qt::LeftButton);
    else
        QFAIL("not a clickable control");
}
} // namespace

class LaunchViewersTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void desktopOpensWhatEachActionNames_data();
    void desktopOpensWhatEachActionNames();
    void eachActionOpensItsFile_data();
    void eachActionOpensItsFile();
    void openingTwiceOpensTwice();

private:
    // Rebuilt for each test function by init, so no opened request carries over from one test to
    // the next.
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<MainWindow> m_window;
};

// The window's folders are composed text only here: the desktop is a fake and nothing is read.
void LaunchViewersTest::init()
{
    m_fakes = std::make_unique<FakeServices>();
    // The window is made with the fake services directly, without a settings file or game folder
    // on disk.
    m_window = makeMainWindow(m_fakes->services, ProgramFolder);
    m_window->values().gameFolder = GameFolder;
    m_window->show();
    // Every panel shown, so that each button can be clicked.
    for (QWidget* panel : {m_window->controls().gameOptionsPanel, m_window->controls().botOptionsPanel})
        panel->show();
}

void LaunchViewersTest::cleanup()
{
    // The window goes before the services it was built with.
    m_window.reset();
    m_fakes.reset();
}

// The path the stand-in opener is given, relative to the fixture's root, or an address as it is.
void LaunchViewersTest::desktopOpensWhatEachActionNames_data()
{
    QTest::addColumn<QString>("dialog"); // empty: the main window
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opened");

    // A path without a colon is relative to the fixture's root, under game/ for the game folder
    // and program/ for the loader's folder.
    QTest::newRow("View Autoexec.cfg") << ""
                                       << "Command11"
                                       << "game/dod/autoexec.cfg";
    QTest::newRow("View Config.cfg") << ""
                                     << "Command12"
                                     << "game/dod/config.cfg";
    QTest::newRow("View Listenserver.cfg") << ""
                                           << "Command13"
                                           << "game/dod/listenserver.cfg";
    QTest::newRow("View Server.cfg") << ""
                                     << "Command14"
                                     << "game/dod/server.cfg";
    QTest::newRow("Bot.cfg") << ""
                             << "mnubotcfg"
                             << "game/dod/zuravare/bot.cfg";
    QTest::newRow("motd.txt") << ""
                              << "mnumotdfile"
                              << "game/dod/motd.txt";
    QTest::newRow("Mapcycle.txt") << ""
                                  << "mnumapcycle"
                                  << "game/dod/mapcycle.txt";
    QTest::newRow("View Readme, from the program's folder") << ""
                                                            << "mnureadme"
                                                            << "program/readme.txt";
    // Addresses contain a colon and are compared exactly as written.
    QTest::newRow("game site") << ""
                               << "Label40"
                               << "https://www.dayofdefeat.example.org/";
    QTest::newRow("bot site") << ""
                              << "Label49"
                              << "https://www.zuravare.example.org/";
    QTest::newRow("About: the bot") << "frmAbout"
                                    << "Label2"
                                    << "https://www.zuravare.example.org/";
    QTest::newRow("About: the mod") << "frmAbout"
                                    << "lblDisclaimer"
                                    << "https://www.dayofdefeat.example.org/";
    QTest::newRow("About: mail to the author") << "frmAbout"
                                               << "Label5"
                                               << "mailto:author@rudeve.example.org";
}

// The real desktop opener, with a stand-in xdg-open first on the PATH that records what it is
// asked to open: every file is named by its full path, the loader's folder joined to its readme
// with a separator.
void LaunchViewersTest::desktopOpensWhatEachActionNames()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, opened);

    QtDesktopOpener desktop;
    LoaderFixture loader(nullptr, &desktop);
    const QString bin = loader.root() + QStringLiteral("/bin");
    const QString log = loader.root() + QStringLiteral("/opened.log");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(writeStandInProgram(bin + QStringLiteral("/xdg-open"), log));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);
    const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
    loader.writeGameFolder();
    loader.writeSettings({{"term", "1"}, {"AppPath", loader.gameFolder()}, {"AppName", "hl.exe"}});
    // Empty roster files are written before start-up, beside the settings in the program folder.
    for (const char* roster : {"bots.txt", "botdata.txt"})
        writeBytes(loader.programPath(QString::fromLatin1(roster)), QByteArray());
    MainWindow& window = loader.startWindow();
    for (QWidget* panel : {window.controls().gameOptionsPanel, window.controls().botOptionsPanel})
        panel->show();

    std::unique_ptr<QDialog> about;
    QObject* clicked = nullptr;
    if (dialog.isEmpty()) {
        clicked = window.findChild<QObject*>(control);
    } else {
        // The About dialog is built only for rows naming one, and owned here so it is destroyed
        // when the test ends.
        about = makeDialog(dialog, window);
        about->show();
        clicked = about->findChild<QObject*>(control);
    }
    QVERIFY(clicked);
    activate(clicked);

    std::optional<RecordedRun> run;
    QTRY_VERIFY((run = readRecordedRun(log)).has_value());
    // e.g. "game/dod/autoexec.cfg" becomes the root, a slash and that path, while an https or
    // mailto address holds a colon and passes unchanged.
    const QString expected = opened.contains(QLatin1Char(':')) ? opened : loader.root() + QLatin1Char('/') + opened;
    QCOMPARE(run->arguments, QStringList{expected});
    QCOMPARE(loader.fakes.messages.texts(), QStringList());
}

void LaunchViewersTest::eachActionOpensItsFile_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("fileOrAddress");
    QTest::addColumn<QString>("folder");

    // The game's files sit in the dod subfolder of the game folder, and bot.cfg one level deeper
    // in zuravare.
    const QString dod = GameFolder + "dod\\";
    QTest::newRow("View Autoexec.cfg") << "Command11"
                                       << "autoexec.cfg" << dod;
    QTest::newRow("View Config.cfg") << "Command12"
                                     << "config.cfg" << dod;
    QTest::newRow("View Listenserver.cfg") << "Command13"
                                           << "listenserver.cfg" << dod;
    QTest::newRow("View Server.cfg") << "Command14"
                                     << "server.cfg" << dod;
    QTest::newRow("Bot.cfg") << "mnubotcfg"
                             << "bot.cfg" << GameFolder + "dod\\zuravare\\";
    QTest::newRow("motd.txt") << "mnumotdfile"
                              << "motd.txt" << dod;
    QTest::newRow("Mapcycle.txt") << "mnumapcycle"
                                  << "mapcycle.txt" << dod;
    // The readme and both site addresses are recorded with the loader's own folder, which has no
    // trailing backslash.
    QTest::newRow("View Readme") << "mnureadme"
                                 << "readme.txt" << ProgramFolder;
    QTest::newRow("game site") << "Label40"
                               << "https://www.dayofdefeat.example.org/" << ProgramFolder;
    QTest::newRow("bot site") << "Label49"
                              << "https://www.zuravare.example.org/" << ProgramFolder;
}

void LaunchViewersTest::eachActionOpensItsFile()
{
    QFETCH(QString, control);
    QFETCH(QString, fileOrAddress);
    QFETCH(QString, folder);

    QObject* clicked = m_window->findChild<QObject*>(control);
    QVERIFY(clicked);
    activate(clicked);

    // Exactly one request per click, with no message shown and no program started.
    QCOMPARE(m_fakes->desktop.opened(), (QList<OpenRequest>{OpenRequest{fileOrAddress, folder}}));
    QVERIFY(m_fakes->messages.shown().isEmpty());
    QVERIFY(m_fakes->launcher.started().isEmpty());
}

void LaunchViewersTest::openingTwiceOpensTwice()
{
    // Each trigger sends its own request; a repeated open of the same file is not dropped.
    m_window->controls().viewBotConfigAction->trigger();
    m_window->controls().viewBotConfigAction->trigger();
    const OpenRequest botCfg{"bot.cfg", GameFolder + "dod\\zuravare\\"};
    QCOMPARE(m_fakes->desktop.opened(), (QList<OpenRequest>{botCfg, botCfg}));
}

QTEST_MAIN(LaunchViewersTest)
#include "launch_viewers_test.moc"
