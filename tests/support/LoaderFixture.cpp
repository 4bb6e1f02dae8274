/*
 * Sets up a temporary program folder beside a game folder and builds the main window over them.
 * The constructor takes the services from the fakes, except for a launcher or desktop handed in,
 * and makes the program folder. The write methods then fill the folders, and buildWindow or
 * startWindow make the window. makeDialog builds each dialog of DialogNames through the factories
 * or constructors the window uses.
 */
#include "support/LoaderFixture.h"

#include "app/Subsystems.h"
#include "logic/settings/ProfileFile.h"
#include "support/FileBytes.h"
#include "widgets/dialogs/AboutBox.h"
#include "widgets/dialogs/FirstRunNotice.h"
#include "widgets/window/GamePathDialogOverWindow.h"
#include "widgets/dialogs/LaunchCommandDialog.h"
#include "widgets/editors/AdditionalCommandsDialog.h"
#include "widgets/editors/BotNamesEditor.h"
#include "widgets/menus/EditorMenus.h"
#include "widgets/editors/MapCycleEditor.h"
#include "widgets/editors/MotdEditor.h"
#include "widgets/kit/ClassicCheckBox.h"

#include <QDir>
#include <QImage>
#include <QtTest>

namespace {
// The names writePictures saves, each as a JPEG, into the program folder.
const QStringList PictureFiles{"axisflag.jpg",     "alliedflag.jpg",    "Landing_craft.jpg", "allied_para.jpg",
                               "allied_light.jpg", "allied_medium.jpg", "allied_sniper.jpg", "allied_heavy.jpg",
                               "allied_mg.jpg",    "Axis_para.jpg",     "Axis_light.jpg",    "Axis_medium.jpg",
                               "Axis_sniper.jpg",  "Axis_heavy.jpg",    "Axis_mg.jpg",       "kvl.jpg"};
} // namespace

// Only the launcher and the desktop can be swapped; messages, folders and random always come from
// fakes, which is declared first and so is already built here.
LoaderFixture::LoaderFixture(ProgramLauncher* launcher, DesktopOpener* desktop)
    : services{fakes.messages, fakes.folders, desktop ? *desktop : fakes.desktop, launcher ? *launcher : fakes.launcher,
               fakes.random}
{
    QDir(root()).mkpath(QStringLiteral("program"));
}

// Members are destroyed in reverse declaration order: the window first, then the temporary root
// with its files, then services and fakes.
LoaderFixture::~LoaderFixture() = default;

void LoaderFixture::writeSettings(const SettingsList& settings, const QString& section) const
{
    // For example, section Zuravare with the pair maxplayers and 32 gives "[Zuravare]", CR LF,
    // "maxplayers=32", CR LF. The file is replaced whole, and characters outside Latin-1 become
    // '?'.
    QByteArray bytes = "[" + section.toLatin1() + "]\r\n";
    for (const auto& [key, value] : settings)
        bytes += key.toLatin1() + "=" + value.toLatin1() + "\r\n";
    writeBytes(settingsPath(), bytes);
}

void LoaderFixture::setting(const QString& key, const QString& value) const
{
    // A true result from writeProfileValue fails the test, but QVERIFY returns from this function
    // only, so the caller goes on running.
    QVERIFY(!writeProfileValue(QStringLiteral("ZuravAre"), key, value, settingsPath()));
}

QString LoaderFixture::stored(const QString& key, const QString& missing) const
{
    return readProfileValue(QStringLiteral("Zuravare"), key, missing, settingsPath());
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
    // One 8 by 6 dark green image serves for every file. A format Qt cannot write makes save
    // return false and fails the test.
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    for (const QString& name : PictureFiles)
        QVERIFY(picture.save(programPath(name), "JPG"));
    QVERIFY(picture.save(programPath(QStringLiteral("dodicon.ico")), "ICO"));
}

MainWindow& LoaderFixture::buildWindow(const QString& settingsFile)
{
    // The old window is destroyed before the new one is made, so two windows never exist at once.
    m_window.reset();
    m_window = makeMainWindow(services, programFolder(), settingsFile);
    return *m_window;
}

MainWindow& LoaderFixture::startWindow(const QString& settingsFile)
{
    buildWindow(settingsFile);
    // startUp runs before the window is shown. If the window is not exposed within QTest's default
    // wait, this only warns, and the window is still returned.
    m_window->startUp();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("the main window was not shown");
    return *m_window;
}

// What the control of the key shows, as the close step writes it: a check box's state as its
// number, else the control's text.
QString shownOptionValue(const QWidget& window, const KnownOptionKey& key)
{
    // findChild searches all descendants by object name and gives null when none matches. Null
    // falls through every cast to the marker text, for example "<no control chkfootsteps>".
    QWidget* control = window.findChild<QWidget*>(QLatin1String(key.controlName));
    if (auto* box = qobject_cast<ClassicCheckBox*>(control))
        return QString::number(box->value());
    if (auto* text = qobject_cast<QLineEdit*>(control))
        return text->text();
    if (auto* choice = qobject_cast<QComboBox*>(control))
        return choice->currentText();
    return QStringLiteral("<no control %1>").arg(QLatin1String(key.controlName));
}

std::unique_ptr<QDialog> makeDialog(const QString& name, MainWindow& window)
{
    WindowContext& context = window.context();
    const RunValues& values = window.values();
    if (name == QLatin1String("frmmapcycle"))
        return mapCycleEditorFor(context);
    if (name == QLatin1String("frmmotd"))
        return motdEditorFor(context);
    if (name == QLatin1String("frmbotnames"))
        return botNamesEditorFor(context);
    if (name == QLatin1String("frmaddcommands"))
        return additionalCommandsDialogFor(context);
    if (name == QLatin1String("frmsetpath"))
        return gamePathDialogFor(context);
    if (name == QLatin1String("frmFYI"))
        return std::make_unique<FirstRunNotice>(values.programFolder, values.settingsFilePath,
                                                context.services.messages, &window);
    if (name == QLatin1String("frmAbout"))
        return std::make_unique<AboutBox>(values.programFolder, context.services.desktop, &window);
    if (name == QLatin1String("frmlaunchcommand"))
        return std::make_unique<LaunchCommandDialog>(
            QStringLiteral("cd '/home/player/Half Life/' && exec '/home/player/Half Life/hl.sh' -console -game dod"),
            true, &window);
    // An unknown name aborts the whole test process, so a name added to DialogNames needs a branch
    // here.
    qFatal("no dialog %s", qPrintable(name));
}
