/*
 * Walks the library folders in order. It remembers the first existing steamapps/common as a
 * fallback start for browsing, and returns at the first library whose Half-Life folder holds
 * dod/maps, paired with that library's own common folder.
 */
#include "logic/steam/SteamHalfLife.h"

#include "logic/steam/SteamLibraries.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}
} // namespace

SteamHalfLife findSteamHalfLife(const QString& homeFolder)
{
    SteamHalfLife found;
    for (const QString& library : steamLibraryFolders(homeFolder)) {
        const QString common = QDir::cleanPath(library + QLatin1String("/steamapps/common"));
        if (!isFolder(common))
            continue;
        // Only the first existing common folder is kept, so a later library cannot replace the
        // fallback.
        if (found.commonFolder.isEmpty())
            found.commonFolder = common;
        const QString game = common + QLatin1String("/Half-Life");
        if (isFolder(game + QLatin1String("/dod/maps")))
            return {game, common};
    }
    return found;
}

SteamHalfLife findSteamHalfLifeOfThisUser()
{
#ifdef Q_OS_WIN
    return {};
#else
    return findSteamHalfLife(QDir::homePath());
#endif
}
