#pragma once

#include <QString>

class CommandLine;
struct CommandLineRequest;

// Does a task of the command line without a window and returns the program's exit status (see
// ExitStatus). It needs the application object, but no display; programFolder is the program's
// own folder, which holds the settings file unless the request names another.
int runTask(const CommandLineRequest& request, const CommandLine& commandLine, const QString& programFolder);
