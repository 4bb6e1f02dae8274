#include "widgets/launch/GameLaunch.h"

#include "logic/launch/LaunchCommand.h"
#include "logic/launch/ProgramLauncher.h"
#include "logic/launch/StartMap.h"
#include "logic/settings/SettingsKeys.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/services/Messages.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

GameLaunch::GameLaunch(WindowContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(m_context.controls.playButton, &QPushButton::clicked, this, &GameLaunch::play);
}

LaunchSettings GameLaunch::launchSettings() const
{
    const MainControls& c = m_context.controls;
    const RunValues& values = m_context.values;
    return {
        .gameFolder = values.gameFolder,
        .executableName = values.executableName,
        .additionalCommands = values.additionalCommands,
        .startMap = values.startMap,
        .maxPlayers = c.maxPlayersEdit->text(),
        .dedicatedServer = c.dedicatedServerCheck->value(),
        .secureServer = c.secureServerCheck->value(),
        .additionalCommandsEnabled = c.additionalCommandsCheck->value(),
        .lan = c.lanCheck->value(),
    };
}

void GameLaunch::play()
{
    RunValues& values = m_context.values;
    const MainControls& c = m_context.controls;
    values.startMap = startMapForLaunch(findSetting(ApplicationKeys::StartMapAtLaunch, values.settingsFilePath),
                                        c.currentMapCycle->lines(), itemTexts(c.installedMaps));

    const LaunchCommand command = composeLaunch(launchSettings());
    if (!m_context.services.launcher.start(command.program, command.parameters, command.workingFolder)) {
        showInformation(m_context.services.messages, m_context.window,
                        QStringLiteral("Could not start ") + command.program);
        return;
    }
    m_context.window->close();
}
