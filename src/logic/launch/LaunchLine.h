#pragma once

#include "logic/launch/LaunchCommand.h"
#include "logic/launch/ProgramStart.h"

#include <QString>

#include <optional>

// A word as a POSIX shell reads it back unchanged: as it stands when it holds only characters
// the shell takes literally, else in single quotes (a single quote inside written as '\'').
QString shellWord(const QString& word);

// The line a POSIX shell runs to make the same start: "cd <folder> && exec <program> <arguments>",
// each word quoted where the shell needs it.
QString shellLaunchLine(const ProgramStart& start);

// The same for Windows' command prompt: the folder, and the program with its native command line
// as it stands, "cd /d "<folder>" && "<program>"<parameters>".
QString windowsLaunchLine(const LaunchCommand& command);

// The line that starts what Play starts with this command on this system (see
// programStartOffWindows for the program chosen off Windows); nothing when there is nothing to
// start.
std::optional<QString> launchLine(const LaunchCommand& command);
