#pragma once

#include "logic/files/TextFile.h"

#include <QString>

#include <optional>

// A profile is a settings file and the roster files beside it, bots.txt (the names the roster
// shows) and botdata.txt (the lines bot.cfg adds the bots with). The program keeps one beside
// itself; a server host may keep several, one to a folder. Paths are composed paths (see
// FileSystemPath.h).

// The settings file of the profile in a folder given without a trailing separator.
QString settingsFileInFolder(const QString& folder);

// The folder a settings file lies in, without a trailing separator.
QString profileFolder(const QString& settingsFile);

// The roster files beside a settings file.
QString rosterNamesFile(const QString& settingsFile);
QString rosterDataFile(const QString& settingsFile);

// Why the profile beside a settings file cannot be saved, found by trying to write the settings
// file and the roster files (see tryWriting): the first failure, or nothing when all three can be
// written.
std::optional<FileFailure> profileWriteFailure(const QString& settingsFile);
