/*
 * Causes each file failure once inside a fresh temporary folder and returns the error text Qt
 * reports, so tests compare against this system's wording instead of fixed strings.
 */
#include "support/SystemReasons.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

QString reasonFileNotThere()
{
    const QTemporaryDir scratch;
    QFile file(scratch.filePath(QStringLiteral("not-there.txt")));
    if (file.open(QIODevice::ReadOnly))
        return QStringLiteral("<the file was there>");
    return file.errorString();
}

QString reasonFolderNotThere()
{
    const QTemporaryDir scratch;
    QSaveFile file(scratch.filePath(QStringLiteral("not-there/file.txt")));
    if (file.open(QIODevice::WriteOnly))
        return QStringLiteral("<the folder was there>");
    return file.errorString();
}
