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

// The command line a Windows program is started with: its path in quotes, then the parameters
// byte for byte. The parameters the launch composes begin with their own blank; other
// parameters get one blank before them.
QString windowsCommandLine(const QString& program, const QString& parameters);

// The same for Windows' command prompt: the folder, and the program's command line,
// "cd /d "<folder>" && "<program>"<parameters>".
QString windowsLaunchLine(const LaunchCommand& command);

// The line that starts what Play starts with this command on this system (see
// programStartOffWindows for the program chosen off Windows); nothing when there is nothing to
// start.
std::optional<QString> launchLine(const LaunchCommand& command);
