#pragma once

#include <QString>

class QProcess;

// How a program run by a test ended: its exit status (-1 when it did not end of itself within a
// minute) and what it wrote to its output and its error output.
struct ProgramRun {
    int exitStatus = -1;
    QString out;
    QString errors;
};

// Waits up to a minute for a started program to end, and kills it when it does not.
ProgramRun runToEnd(QProcess& program);
