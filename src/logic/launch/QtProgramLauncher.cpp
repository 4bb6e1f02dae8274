#include "logic/launch/QtProgramLauncher.h"

#include "logic/files/FileSystemPath.h"
#include "logic/launch/ProgramStart.h"
#include "logic/launch/Terminals.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifndef Q_OS_WIN
namespace {
bool startDetached(const QString& program, const QStringList& arguments, const QString& folder,
                   const QString& outputFile = QString())
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile, QIODevice::Append);
        process.setStandardErrorFile(outputFile, QIODevice::Append);
    }
    return process.startDetached();
}

QString terminalProgram(const QString& name)
{
    if (name.contains(QLatin1Char('/')))
        return QFileInfo(name).isExecutable() ? name : QString();
    return QStandardPaths::findExecutable(name);
}

bool startWithConsole(const ProgramStart& start)
{
    const QStringList programAndArguments = QStringList{start.program} + start.arguments;
    for (const TerminalCommand& terminal : terminalCommands(qEnvironmentVariable("TERMINAL"))) {
        const QString program = terminalProgram(terminal.program);
        if (!program.isEmpty() &&
            startDetached(program, terminal.argumentsBefore + programAndArguments, start.workingFolder))
            return true;
    }
    return startDetached(start.program, start.arguments, start.workingFolder,
                         start.workingFolder + QLatin1Char('/') + QLatin1String(ServerConsoleLog));
}
} // namespace
#endif

bool QtProgramLauncher::start(const QString& program, const QString& parameters, const QString& workingFolder)
{
#ifdef Q_OS_WIN
    const QString programPath = toFileSystemPath(program);
    if (!QFileInfo(programPath).isFile())
        return false;
    QProcess process;
    process.setWorkingDirectory(toFileSystemPath(workingFolder));
    process.setProgram(programPath);
    process.setNativeArguments(parameters);
    return process.startDetached();
#else
    const std::optional<ProgramStart> start = programStartOffWindows(program, parameters, workingFolder);
    if (!start)
        return false;
    if (start->wantsConsole)
        return startWithConsole(*start);
    return startDetached(start->program, start->arguments, start->workingFolder);
#endif
}

std::optional<int> QtProgramLauncher::runInForeground(const QString& program, const QString& parameters,
                                                      const QString& workingFolder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
#ifdef Q_OS_WIN
    if (!QFileInfo(toFileSystemPath(program)).isFile())
        return std::nullopt;
    process.setProgram(toFileSystemPath(program));
    process.setNativeArguments(parameters);
    process.setWorkingDirectory(toFileSystemPath(workingFolder));
#else
    const std::optional<ProgramStart> start = programStartOffWindows(program, parameters, workingFolder);
    if (!start)
        return std::nullopt;
    process.setProgram(start->program);
    process.setArguments(start->arguments);
    process.setWorkingDirectory(start->workingFolder);
#endif
    process.start();
    if (!process.waitForStarted(-1))
        return std::nullopt;
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 1;
}
