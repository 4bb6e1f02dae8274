#pragma once

#include "logic/settings/OptionValues.h"

#include <QString>

// What Play reads at the moment of the click: the run-wide values and the launch controls
// (check box states as their classic numbers, see CheckState.h; texts as typed).
struct LaunchSettings {
    QString gameFolder;
    QString executableName;
    QString additionalCommands;
    QString startMap;
    QString maxPlayers;
    int dedicatedServer = 0;
    int secureServer = 0;
    int additionalCommandsEnabled = 0;
    int lan = 0;
};

// The values of a run that a launch takes besides the options.
struct LaunchRun {
    QString gameFolder;
    QString executableName;
    QString additionalCommands;
    QString startMap;
};

// What Play reads: the run's values, and from the options the player limit and the launch check
// boxes.
LaunchSettings launchSettings(const LaunchRun& run, const OptionValues& options);

// One program start: a composed program path, its parameter text and its working folder.
struct LaunchCommand {
    QString program;
    QString parameters;
    QString workingFolder;
};

// The parameters of the listen server and of the dedicated server, piece by piece. The player
// limit loses its blanks at both ends; nothing else is checked or changed.
QString listenServerParameters(const LaunchSettings& settings);
QString dedicatedServerParameters(const LaunchSettings& settings);

// The listen server (the chosen game executable) unless the dedicated server box is checked,
// then "hlds.exe"; either one started in the game folder.
LaunchCommand composeLaunch(const LaunchSettings& settings);
