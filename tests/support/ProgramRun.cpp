/*
 * Waits for a started process, then collects its exit code and both of its outputs, decoded with
 * the local 8-bit encoding.
 */
#include "support/ProgramRun.h"

#include <QProcess>

ProgramRun runToEnd(QProcess& program)
{
    ProgramRun run;
    // A run that passes 60 s or ends in a crash returns the default ProgramRun: status -1, with
    // empty out and errors.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitStatus = program.exitCode();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}
