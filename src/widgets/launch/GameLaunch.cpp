/*
 * Builds the launch command from the run values and the option controls, then either runs it
 * (Play) or shows it as a line. Both paths compute the start map the same way, but only Play
 * stores it in the run values, so showing the command changes no state.
 */
#include "widgets/launch/GameLaunch.h"

#include "logic/launch/LaunchCommand.h"
#include "logic/launch/LaunchLine.h"
#include "logic/launch/ProgramLauncher.h"
#include "logic/launch/StartMap.h"
#include "logic/settings/SettingsKeys.h"
#include "widgets/dialogs/LaunchCommandDialog.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/services/Messages.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/OptionControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

GameLaunch::GameLaunch(WindowContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(m_context.controls.playButton, &QPushButton::clicked, this, &GameLaunch::play);
    connect(m_context.controls.launchCommandAction, &QAction::triggered, this, &GameLaunch::showLaunchCommand);
}

// The stored start map, read afresh, or the first map of the cycle or of the installed maps.
QString GameLaunch::startMapAtLaunch() const
{
    const MainControls& c = m_context.controls;
    // findSetting reads the settings file on each call, so a start map saved by another dialog is
    // seen; the cycle and the installed maps are the fallbacks.
    return startMapForLaunch(findSetting(ApplicationKeys::StartMapAtLaunch, m_context.values.settingsFilePath),
                             c.currentMapCycle->lines(), itemTexts(c.installedMaps));
}

LaunchCommand GameLaunch::launchCommand(const QString& startMap) const
{
    const RunValues& values = m_context.values;
    const LaunchRun run{
        .gameFolder = values.gameFolder,
        .executableName = values.executableName,
        .additionalCommands = values.additionalCommands,
        .startMap = startMap,
    };
    // optionValues reads the option controls as they stand at this call.
    return composeLaunch(launchSettings(run, optionValues(m_context.controls)));
}

void GameLaunch::play()
{
    RunValues& values = m_context.values;
    // Stored before starting, so the run values hold the map Play used even when the start fails.
    values.startMap = startMapAtLaunch();
    const LaunchCommand command = launchCommand(values.startMap);
    if (!m_context.services.launcher.start(command.program, command.parameters, command.workingFolder)) {
        showInformation(m_context.services.messages, m_context.window,
                        QStringLiteral("Could not start ") + command.program);
        return;
    }
    // Closing the main window ends the loader once start has reported success.
    m_context.window->close();
}

void GameLaunch::showLaunchCommand()
{
    const LaunchCommand command = launchCommand(startMapAtLaunch());
    const std::optional<QString> line = launchLine(command);
    // When launchLine gives nothing, the dialog gets the failure text and false in place of a
    // line.
    LaunchCommandDialog dialog(line.value_or(QStringLiteral("Could not start ") + command.program), line.has_value(),
                               m_context.window);
    dialog.exec();
}
