#pragma once

#include <QString>

#include <optional>

// How a program run in the foreground ended: its exit status when it ended of itself; otherwise,
// the file concerned and what happened, in the user's terms (it crashed, or it could not be
// started and why).
struct ForegroundRun {
    std::optional<int> exitStatus;
    QString program;
    QString failure;
};

// Runs a program with a parameter text in a working folder in the foreground, with this program's
// input and output and no window of its own, until it ends: the form a service manager
// supervises. The program path and the folder are composed paths (see FileSystemPath.h).
class ProgramRunner {
public:
    virtual ~ProgramRunner() = default;
    virtual ForegroundRun runInForeground(const QString& program, const QString& parameters,
                                          const QString& workingFolder) = 0;
};
