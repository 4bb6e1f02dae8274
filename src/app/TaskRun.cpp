/*
 * Carries out a command-line task without a window and returns the exit status. A usage error is
 * printed with a pointer to --help and ends the run. Otherwise help and version are printed here,
 * while ServerCommands, working on the chosen settings file, does the configuration and launch
 * tasks.
 */
#include "app/TaskRun.h"

#include "app/CommandLine.h"
#include "logic/hosting/ServerCommands.h"
#include "logic/launch/QtProgramLauncher.h"
#include "logic/profile/ProfileFiles.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int runTask(const CommandLineRequest& request, const CommandLine& commandLine, const QString& programFolder)
{
    using Task = CommandLineRequest::Task;
    QTextStream out(stdout);
    QTextStream errors(stderr);
    const QString programName = QCoreApplication::applicationName();
    if (!request.usageError.isEmpty()) {
        errors << programName << ": " << request.usageError << '\n'
               << "Try '" << programName << " --help' for the options.\n";
        return ExitStatus::UsageError;
    }

    QtProgramLauncher runner;
    // Without --settings, the settings file in the program's folder is used.
    const QString settingsFile =
        request.settingsFile.isEmpty() ? settingsFileInFolder(programFolder) : request.settingsFile;
    ServerCommands commands(settingsFile, runner, out, errors);
    switch (request.task) {
    case Task::ShowHelp:
        out << commandLine.helpText();
        return ExitStatus::Success;
    case Task::ShowVersion:
        out << programName << ' ' << QCoreApplication::applicationVersion() << '\n';
        return ExitStatus::Success;
    case Task::ApplyConfig:
        return commands.applyConfig();
    case Task::RestoreDefaults:
        return commands.restoreDefaults();
    case Task::PrintLaunch:
        return commands.printLaunch();
    case Task::Play:
        // What the game prints comes after whatever this program printed before it.
        out.flush();
        errors.flush();
        return commands.play();
    case Task::OpenWindow:
        break;
    }
    // OpenWindow is not a task this function runs, so reaching it gives the usage-error status.
    return ExitStatus::UsageError;
}
