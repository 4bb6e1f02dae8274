#pragma once

#include <QString>

// Starts a program with a parameter text in a working folder and returns without waiting
// for it. The program path and the folder are composed paths (see FileSystemPath.h).
// Returns whether the start request succeeded.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    virtual bool start(const QString& program, const QString& parameters, const QString& workingFolder) = 0;
};
