#include "logic/files/FileSystemPath.h"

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
