#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a stand-in program recorded about the one run it was started for.
struct RecordedRun {
    QString workingFolder;
    QStringList arguments;
};

// Writes an executable shell script at programPath that stands in for a game program: when
// started, it records its working folder and its arguments, one per line, in logPath. The
// record appears whole, so a reader never sees half of it. Returns whether the script was made.
// It ends with the exit status given.
bool writeStandInProgram(const QString& programPath, const QString& logPath, int exitStatus = 0);

// Writes a stand-in for a terminal that runs a program in its own window: it records its run in
// logPath as writeStandInProgram's script does, then drops its first argument (the terminal's
// "-e" or "--") and runs the rest as a program with its arguments.
bool writeStandInTerminal(const QString& programPath, const QString& logPath);

// The record in logPath, or nothing while the program has not written it.
std::optional<RecordedRun> readRecordedRun(const QString& logPath);

// The same, waited for up to ten seconds, delivering events meanwhile; nothing, and a failed
// test, when the record does not come.
std::optional<RecordedRun> waitForRecordedRun(const QString& logPath);
