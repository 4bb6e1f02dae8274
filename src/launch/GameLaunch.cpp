/*
 * Connects the main window's launch button. A click first reloads the start map from the settings
 * file. It then gathers the run values and the main window's launch controls into a snapshot,
 * composes the command line and starts the program. If the start fails, a message is shown and the
 * window stays open; if it succeeds, the main window closes.
 */
#include "launch/GameLaunch.h"

#include "core/ClassicCheckBox.h"
#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/Notify.h"
#include "core/RunValues.h"
#include "launch/LaunchCommand.h"
#include "platform/ProgramLauncher.h"
#include "platform/Services.h"
#include "settings/Mod1.h"
#include "settings/SettingsKeys.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

GameLaunch::GameLaunch(LoaderContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(m_context.controls.Command5, &QPushButton::clicked, this, &GameLaunch::Command5_Click);
}

// Takes a snapshot so that composing the command depends on these values alone; the check boxes
// give their states as numbers.
LaunchSettings GameLaunch::readLaunchSettings() const
{
    const MainControls& c = m_context.controls;
    const RunValues& values = m_context.values;
    LaunchSettings settings;
    settings.gameFolder = values.gameFolder;
    settings.executableName = values.executableName;
    settings.additionalCommands = values.additionalCommands;
    settings.startMap = values.startMap;
    settings.txtmaxplayers = c.txtmaxplayers->text();
    settings.chkdserver = c.chkdserver->value();
    settings.chksecure = c.chksecure->value();
    settings.chkaddcommand = c.chkaddcommand->value();
    settings.chklan = c.chklan->value();
    return settings;
}

void GameLaunch::Command5_Click()
{
    RunValues& values = m_context.values;
    const ApplicationKey& firstMap = ApplicationKeys::FirstMapAtLaunch;
    // Read again at each launch, so the value stored in the settings file replaces the start map
    // held in memory.
    values.startMap = ReadINI(QLatin1String(SettingsFile::ReadSection), QLatin1String(firstMap.readKey),
                              QLatin1String(firstMap.defaultValue), values.settingsFilePath);

    const LaunchCommand command = composeLaunch(readLaunchSettings());
    // A false result means the program did not start, and the loader then stays open so the user
    // can correct the settings.
    if (!m_context.services.launcher.start(command.program, command.parameters, command.workingFolder)) {
        showInformation(m_context.services.messages, m_context.window,
                        QStringLiteral("Could not start ") + command.program);
        return;
    }
    // The main window closes only after a successful start.
    m_context.window->close();
}
