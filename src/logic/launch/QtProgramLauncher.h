#pragma once

#include "logic/launch/ProgramLauncher.h"
#include "logic/launch/ProgramRunner.h"

// Starts programs with QProcess::startDetached; no shell ever sees the parameter text. On Windows
// the program gets the command line of windowsCommandLine (LaunchLine.h), its path and then the
// parameter text as it stands, and a console program a console of its own. Elsewhere the program
// and its arguments are those of programStartOffWindows (ProgramStart.h): the program itself,
// through wine where it must be, or its native counterpart; a native dedicated server runs in a
// terminal window of its own (Terminals.h), or, with none to be found, detached with its output
// appended to ServerConsoleLog in the game folder.
class QtProgramLauncher final : public ProgramLauncher, public ProgramRunner {
public:
    bool start(const QString& program, const QString& parameters, const QString& workingFolder) override;
    // The same program, run with QProcess and waited for; a dedicated server gets no terminal.
    ForegroundRun runInForeground(const QString& program, const QString& parameters,
                                  const QString& workingFolder) override;
};
