#include "logic/steam/SteamLibraries.h"

#include "logic/steam/SteamLibraryList.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {
QStringList steamRootFolders(const QString& homeFolder)
{
    const auto underHome = [&homeFolder](const char* path) {
        return QDir::cleanPath(homeFolder + QLatin1Char('/') + QLatin1String(path));
    };
    return {underHome(".local/share/Steam"), underHome(".steam/steam"),
            underHome(".var/app/com.valvesoftware.Steam/.local/share/Steam"),
            underHome("snap/steam/common/.local/share/Steam")};
}
} // namespace

QStringList steamLibraryFolders(const QString& homeFolder)
{
    if (!QDir::isAbsolutePath(homeFolder))
        return {};
    QStringList libraries;
    QSet<QString> metFolders; // by their paths with every link resolved
    const auto addLibrary = [&](const QString& folder) {
        if (!QDir::isAbsolutePath(folder))
            return;
        const QFileInfo info(folder);
        const QString resolved = info.canonicalFilePath();
        if (!info.isDir() || metFolders.contains(resolved))
            return;
        metFolders.insert(resolved);
        libraries.append(QDir::cleanPath(folder));
    };
    // A root reached again through a link lists what it listed before; its list is read again,
    // a few KB, and adds nothing.
    for (const QString& root : steamRootFolders(homeFolder)) {
        addLibrary(root);
        for (const QString& listed : readLibraryFolderList(root + QLatin1String("/steamapps/libraryfolders.vdf")))
            addLibrary(listed);
    }
    return libraries;
}
