#include "support/StandInProgram.h"

#include <QFile>
#include <QtTest>

namespace {
// The text in single quotes for the shell; a single quote inside ends the quoting for itself.
QString shellQuoted(QString text)
{
    text.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The marks the script puts in front of each recorded line.
const QLatin1String FolderMark("folder=");
const QLatin1String ArgumentMark("argument=");

// Writes an executable shell script at programPath that records its working folder and its
// arguments in logPath, then runs the given shell text.
bool writeRecordingScript(const QString& programPath, const QString& logPath, const QString& afterRecording)
{
    const QString script = QString::fromLatin1(R"script(#!/bin/sh
{
  printf 'folder=%s\n' "$(pwd)"
  for argument in "$@"; do
    printf 'argument=%s\n' "$argument"
  done
} > %1.part && mv %1.part %1
%2
)script")
                               .arg(shellQuoted(logPath), afterRecording);
    QFile file(programPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0)
        return false;
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}
} // namespace

bool writeStandInProgram(const QString& programPath, const QString& logPath, int exitStatus)
{
    return writeRecordingScript(programPath, logPath, QStringLiteral("exit %1").arg(exitStatus));
}

bool writeStandInTerminal(const QString& programPath, const QString& logPath)
{
    return writeRecordingScript(programPath, logPath, QStringLiteral("shift\nexec \"$@\""));
}

std::optional<RecordedRun> readRecordedRun(const QString& logPath)
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    RecordedRun run;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(FolderMark))
            run.workingFolder = line.mid(FolderMark.size());
        else if (line.startsWith(ArgumentMark))
            run.arguments.append(line.mid(ArgumentMark.size()));
    }
    return run;
}

std::optional<RecordedRun> waitForRecordedRun(const QString& logPath)
{
    std::optional<RecordedRun> run;
    [&] { QTRY_VERIFY_WITH_TIMEOUT((run = readRecordedRun(logPath)).has_value(), 10000); }();
    return run;
}
