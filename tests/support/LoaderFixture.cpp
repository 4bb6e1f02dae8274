#include "support/LoaderFixture.h"

#include "dialogs/frmAbout.h"
#include "dialogs/frmFYI.h"
#include "dialogs/frmsetpath.h"
#include "editors/frmaddcommands.h"
#include "editors/frmbotnames.h"
#include "editors/frmmapcycle.h"
#include "editors/frmmotd.h"
#include "settings/Mod1.h"
#include "support/ModalDialogs.h"

#include <QDir>
#include <QImage>
#include <QtTest>

namespace {
const QStringList PictureFiles{"axisflag.jpg",     "alliedflag.jpg",    "Landing_craft.jpg", "allied_para.jpg",
                               "allied_light.jpg", "allied_medium.jpg", "allied_sniper.jpg", "allied_heavy.jpg",
                               "allied_mg.jpg",    "Axis_para.jpg",     "Axis_light.jpg",    "Axis_medium.jpg",
                               "Axis_sniper.jpg",  "Axis_heavy.jpg",    "Axis_mg.jpg",       "kvl.jpg"};
} // namespace

LoaderFixture::LoaderFixture(ProgramLauncher* launcher)
    : services{fakes.messages, fakes.folders, fakes.desktop, launcher ? *launcher : fakes.launcher, fakes.random}
{
    QDir(root()).mkpath(QStringLiteral("program"));
}

LoaderFixture::~LoaderFixture() = default;

void LoaderFixture::writeSettings(const SettingsList& settings, const QString& section) const
{
    QByteArray bytes = "[" + section.toLatin1() + "]\r\n";
    for (const auto& [key, value] : settings)
        bytes += key.toLatin1() + "=" + value.toLatin1() + "\r\n";
    writeBytes(settingsPath(), bytes);
}

void LoaderFixture::setting(const QString& key, const QString& value) const
{
    WriteINI(QStringLiteral("ZuravAre"), key, value, settingsPath());
}

QString LoaderFixture::stored(const QString& key, const QString& missing) const
{
    return ReadINI(QStringLiteral("Zuravare"), key, missing, settingsPath());
}

void LoaderFixture::writeGameFolder(const QString& folder)
{
    writeBytes(folder + QStringLiteral("dod/maps/dod_anzio.bsp"), "map");
    writeBytes(folder + QStringLiteral("dod/maps/dod_avalanche.bsp"), "map");
    writeBytes(folder + QStringLiteral("dod/zuravare/waypoints/dod_anzio.wpt"), "waypoints");
    writeBytes(folder + QStringLiteral("dod/mapcycle.txt"), "dod_anzio\r\ndod_avalanche\r\n");
    writeBytes(folder + QStringLiteral("dod/readme.txt"), "Day of Defeat readme\r\nsecond line\r\n");
    writeBytes(folder + QStringLiteral("dod/motd.txt"), "Welcome\r\n");
    writeBytes(folder + QStringLiteral("dod/zuravare/zorvobotreadme.txt"), "ZuravAre readme\r\n");
    writeBytes(folder + QStringLiteral("dod/zuravare/allied_names.txt"), "John,Bill\r\nJoe\r\n");
    writeBytes(folder + QStringLiteral("dod/zuravare/axis_names.txt"), "Hans\r\nFritz\r\n");
    writeBytes(folder + QStringLiteral("dod/zuravare/bot.cfg"), "rank 1\r\n");
}

void LoaderFixture::writePictures() const
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    for (const QString& name : PictureFiles)
        QVERIFY(picture.save(programPath(name), "JPG"));
    QVERIFY(picture.save(programPath(QStringLiteral("dodicon.ico")), "ICO"));
}

ZuravAre_Loader& LoaderFixture::startWindow()
{
    m_window.reset();
    m_window = std::make_unique<ZuravAre_Loader>(services, programFolder());
    m_window->Form_Load();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("the main window was not shown");
    return *m_window;
}

std::unique_ptr<QDialog> makeDialog(const QString& name, ZuravAre_Loader& window)
{
    LoaderContext& context = window.context();
    if (name == QLatin1String("frmmapcycle"))
        return std::make_unique<frmmapcycle>(context, &window);
    if (name == QLatin1String("frmmotd"))
        return std::make_unique<frmmotd>(context, &window);
    if (name == QLatin1String("frmbotnames"))
        return std::make_unique<frmbotnames>(context, &window);
    if (name == QLatin1String("frmaddcommands"))
        return std::make_unique<frmaddcommands>(context, &window);
    if (name == QLatin1String("frmsetpath"))
        return std::make_unique<frmsetpath>(context, &window);
    if (name == QLatin1String("frmFYI"))
        return std::make_unique<frmFYI>(window.values(), &window);
    if (name == QLatin1String("frmAbout"))
        return std::make_unique<frmAbout>(context, &window);
    qFatal("no dialog %s", qPrintable(name));
}
