#pragma once

#include <QString>

#include <optional>

// Runs a program with a parameter text in a working folder in the foreground, with this program's
// input and output and no window of its own, until it ends: the form a service manager
// supervises. The program path and the folder are composed paths (see FileSystemPath.h).
class ProgramRunner {
public:
    virtual ~ProgramRunner() = default;
    // The program's exit status, 1 when it crashed or was killed; nothing when it could not be
    // started.
    virtual std::optional<int> runInForeground(const QString& program, const QString& parameters,
                                               const QString& workingFolder) = 0;
};
