#pragma once

#include <QString>

// Values the main window holds for the whole run. Paths are composed paths
// (see logic/files/FileSystemPath.h).
struct RunValues {
    QString programFolder;      // folder of the executable, without a trailing separator
    QString settingsFilePath;   // the profile's settings file, by default programFolder + "\zorvobotloader.ini"
    QString gameFolder;         // normally ends in a separator
    QString gameDataFolder;     // gameFolder + "dod\"
    QString executableName;     // game program of the listen server
    QString additionalCommands; // extra command-line options
    QString startMap;           // first map of the cycle
};
