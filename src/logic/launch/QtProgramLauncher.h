#pragma once

#include "logic/launch/ProgramLauncher.h"

// Starts programs with QProcess::startDetached; no shell ever sees the parameter text.
// On Windows the text is the native command line as it stands. Elsewhere it is split as the
// Windows C runtime would split it, and a Windows program ("*.exe" that is not executable
// here) is started through wine when wine is on the PATH.
class QtProgramLauncher final : public ProgramLauncher {
public:
    bool start(const QString& program, const QString& parameters, const QString& workingFolder) override;
};
