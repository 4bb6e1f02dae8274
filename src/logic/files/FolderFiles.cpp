/*
 * Lists a folder's matching files after mapping the composed path with toFileSystemPath.
 */
#include "logic/files/FolderFiles.h"

#include "logic/files/FileSystemPath.h"

#include <QDir>

std::optional<QStringList> filesInFolder(const QString& composedFolder, const QString& pattern)
{
    QDir folder(toFileSystemPath(composedFolder));
    // An empty path is refused explicitly, since a QDir of an empty path is the current folder.
    if (composedFolder.isEmpty() || !folder.exists())
        return std::nullopt;
    folder.setNameFilters({pattern});
    folder.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    folder.setSorting(QDir::Name | QDir::IgnoreCase);
    return folder.entryList();
}
