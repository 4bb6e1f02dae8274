#include "core/ClickableLabel.h"
#include "core/MainControls.h"
#include "core/RunValues.h"
#include "core/ZuravAre_Loader.h"
#include "launch/FileViewers.h"
#include "support/FakeServices.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QString GameFolder = QStringLiteral("C:\\Sierra\\Half-Life\\");
const QString ProgramFolder = QStringLiteral("C:\\Program Files\\RirezEde Rudeve");

template <typename Subsystem> void installUnlessPresent(ZuravAre_Loader& window)
{
    if (!window.findChild<Subsystem*>())
        new Subsystem(window.context(), &window);
}

// Clicks the control the way the user reaches it: a button, a menu item or a link caption.
void activate(QObject* control)
{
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

    void eachActionOpensItsFile_data();
    void eachActionOpensItsFile();
    void openingTwiceOpensTwice();

private:
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<ZuravAre_Loader> m_window;
};

// The window's folders are composed text only here: the desktop is a fake and nothing is read.
void LaunchViewersTest::init()
{
    m_fakes = std::make_unique<FakeServices>();
    m_window = std::make_unique<ZuravAre_Loader>(m_fakes->services, ProgramFolder);
    m_window->values().gameFolder = GameFolder;
    installUnlessPresent<FileViewers>(*m_window);
    m_window->show();
    // Every panel shown, so that each button can be clicked.
    for (QWidget* panel : {m_window->controls().Frame2, m_window->controls().Frame3})
        panel->show();
}

void LaunchViewersTest::cleanup()
{
    m_window.reset();
    m_fakes.reset();
}

void LaunchViewersTest::eachActionOpensItsFile_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("fileOrAddress");
    QTest::addColumn<QString>("folder");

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

    QCOMPARE(m_fakes->desktop.opened(), (QList<OpenRequest>{OpenRequest{fileOrAddress, folder}}));
    QVERIFY(m_fakes->messages.shown().isEmpty());
    QVERIFY(m_fakes->launcher.started().isEmpty());
}

void LaunchViewersTest::openingTwiceOpensTwice()
{
    m_window->controls().mnubotcfg->trigger();
    m_window->controls().mnubotcfg->trigger();
    const OpenRequest botCfg{"bot.cfg", GameFolder + "dod\\zuravare\\"};
    QCOMPARE(m_fakes->desktop.opened(), (QList<OpenRequest>{botCfg, botCfg}));
}

QTEST_MAIN(LaunchViewersTest)
#include "launch_viewers_test.moc"
