#include "logic/launch/QtProgramLauncher.h"

#include "logic/files/FileSystemPath.h"
#include "logic/launch/ProgramStart.h"
#include "logic/launch/Terminals.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include "logic/launch/LaunchLine.h"

#include <QDir>
#include <qt_windows.h>

#include <string>
#endif

namespace {
// What a crash is called, from the code QProcess gives a program that did not end of itself: the
// signal that ended it, or on Windows the exception code.
QString crashText(int code)
{
#ifdef Q_OS_WIN
    return QStringLiteral("crashed with code 0x%1").arg(static_cast<uint>(code), 8, 16, QLatin1Char('0'));
#else
    return QStringLiteral("crashed: ended by signal %1").arg(code);
#endif
}
} // namespace

#ifdef Q_OS_WIN
namespace {
// Sets the process up to start the program as the desktop shell would: with exactly the command
// line of windowsCommandLine (QProcess would add a blank of its own before the parameters), held
// in commandLine, which must outlive the start. A console program (a dedicated server) gets a
// console of its own, and none of this program's standard handles, when it runs on its own or
// when this program has no console to share.
void setUpShellLikeStart(QProcess& process, const QString& programPath, const QString& parameters,
                         const QString& workingFolder, std::wstring& commandLine, bool runsOnItsOwn)
{
    commandLine = windowsCommandLine(QDir::toNativeSeparators(programPath), parameters).toStdWString();
    process.setProgram(programPath);
    process.setWorkingDirectory(toFileSystemPath(workingFolder));
    process.setCreateProcessArgumentsModifier(
        [&commandLine, runsOnItsOwn](QProcess::CreateProcessArguments* arguments) {
            arguments->arguments = commandLine.data();
            arguments->flags &= ~CREATE_NO_WINDOW;
            if (runsOnItsOwn || !GetConsoleWindow()) {
                arguments->flags |= CREATE_NEW_CONSOLE;
                arguments->inheritHandles = false;
                arguments->startupInfo->dwFlags &= ~STARTF_USESTDHANDLES;
            }
        });
}
} // namespace
#else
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
    const QStringList console = consoleCommand(start.program, start.arguments);
    for (const TerminalCommand& terminal : terminalCommands(qEnvironmentVariable("TERMINAL"))) {
        const QString program = terminalProgram(terminal.program);
        if (!program.isEmpty() && startDetached(program, terminal.argumentsBefore + console, start.workingFolder))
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
    std::wstring commandLine;
    setUpShellLikeStart(process, programPath, parameters, workingFolder, commandLine, true);
    return process.startDetached();
#else
    const auto plan = programStartOffWindows(program, parameters, workingFolder);
    const ProgramStart* start = std::get_if<ProgramStart>(&plan);
    if (!start)
        return false;
    if (start->wantsConsole)
        return startWithConsole(*start);
    return startDetached(start->program, start->arguments, start->workingFolder);
#endif
}

ForegroundRun QtProgramLauncher::runInForeground(const QString& program, const QString& parameters,
                                                 const QString& workingFolder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
#ifdef Q_OS_WIN
    const QString programPath = toFileSystemPath(program);
    if (!QFileInfo(programPath).isFile())
        return {std::nullopt, programPath, QStringLiteral("no such file")};
    std::wstring commandLine;
    setUpShellLikeStart(process, programPath, parameters, workingFolder, commandLine, false);
#else
    const auto plan = programStartOffWindows(program, parameters, workingFolder);
    if (const StartRefusal* refusal = std::get_if<StartRefusal>(&plan))
        return {std::nullopt, refusal->file, refusal->reason};
    const ProgramStart& start = std::get<ProgramStart>(plan);
    process.setProgram(start.program);
    process.setArguments(start.arguments);
    process.setWorkingDirectory(start.workingFolder);
#endif
    process.start();
    if (!process.waitForStarted(-1))
        return {std::nullopt, process.program(), QStringLiteral("could not be started: ") + process.errorString()};
    process.waitForFinished(-1);
    if (process.exitStatus() == QProcess::NormalExit)
        return {process.exitCode(), process.program(), QString()};
    return {std::nullopt, process.program(), crashText(process.exitCode())};
}
