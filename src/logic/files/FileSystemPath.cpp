/*
 * Maps composed paths, which use "\" and are built by appending text, to paths the platform takes,
 * and joins folders and names. Only builds for systems other than Windows rewrite separators.
 */
#include "logic/files/FileSystemPath.h"

#include <QDir>
#include <QFileInfo>

QString toFileSystemPath(const QString& composedPath)
{
#ifdef Q_OS_WIN
    return composedPath;
#else
    QString path = composedPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
#endif
}

QString folderSeparator()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\\");
#else
    return QStringLiteral("/");
#endif
}

namespace {
bool endsWithSeparator(const QString& composedFolder)
{
    return composedFolder.endsWith(QLatin1Char('\\')) || composedFolder.endsWith(QLatin1Char('/'));
}
} // namespace

QString folderWithSeparator(const QString& composedFolder)
{
    // An empty folder stays empty, so an unset folder never turns into a bare separator.
    if (composedFolder.isEmpty() || endsWithSeparator(composedFolder))
        return composedFolder;
    return composedFolder + folderSeparator();
}

QString fileInFolder(const QString& composedFolder, const QString& fileName)
{
    if (composedFolder.isEmpty() || endsWithSeparator(composedFolder))
        return composedFolder + fileName;
    // The composed separator "\" is added here, and toFileSystemPath maps it on systems other than
    // Windows.
    return composedFolder + QLatin1Char('\\') + fileName;
}

QString systemPath(const QString& composedPath)
{
    // A relative path is made absolute against the process's current folder.
    return QDir::toNativeSeparators(QFileInfo(toFileSystemPath(composedPath)).absoluteFilePath());
}
