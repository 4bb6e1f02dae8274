#include "logic/launch/QtProgramLauncher.h"

#include "logic/files/FileSystemPath.h"
#include "logic/launch/CommandLineSplit.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

bool QtProgramLauncher::start(const QString& program, const QString& parameters, const QString& workingFolder)
{
    const QString programPath = toFileSystemPath(program);
    const QFileInfo programFile(programPath);
    if (!programFile.isFile())
        return false;

    QProcess process;
    process.setWorkingDirectory(toFileSystemPath(workingFolder));
#ifdef Q_OS_WIN
    process.setProgram(programPath);
    process.setNativeArguments(parameters);
#else
    const QStringList arguments = splitWindowsCommandLine(parameters);
    if (programFile.isExecutable()) {
        process.setProgram(programPath);
        process.setArguments(arguments);
    } else {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty() || !programPath.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
            return false;
        process.setProgram(wine);
        process.setArguments(QStringList{programPath} + arguments);
    }
#endif
    return process.startDetached();
}
