/*
 * Holds a fixed table of the main window's file and web actions, keyed by control name.
 * fileViewerActionOf finds an entry by a linear search, and viewerFolder builds the folder passed
 * along with the entry.
 */
#include "launch/FileViewerTable.h"

#include "config/BotConfigFile.h"
#include "core/WebAddresses.h"

#include <array>

namespace {
constexpr char GameDataFolder[] = "dod\\";

// The web address entries use the program folder with an empty relative folder, so their folder is
// the program folder unchanged.
constexpr std::array Actions{
    FileViewerAction{"Command11", "autoexec.cfg", ViewerFolder::GameFolder, GameDataFolder},
    FileViewerAction{"Command12", "config.cfg", ViewerFolder::GameFolder, GameDataFolder},
    FileViewerAction{"Command13", "listenserver.cfg", ViewerFolder::GameFolder, GameDataFolder},
    FileViewerAction{"Command14", "server.cfg", ViewerFolder::GameFolder, GameDataFolder},
    FileViewerAction{"mnubotcfg", BotConfigFile::Name, ViewerFolder::GameFolder, BotConfigFile::Folder},
    FileViewerAction{"mnumotdfile", "motd.txt", ViewerFolder::GameFolder, GameDataFolder},
    FileViewerAction{"mnumapcycle", "mapcycle.txt", ViewerFolder::GameFolder, GameDataFolder},
    FileViewerAction{"mnureadme", "readme.txt", ViewerFolder::ProgramFolder, ""},
    FileViewerAction{"Label40", WebAddresses::GameSite, ViewerFolder::ProgramFolder, ""},
    FileViewerAction{"Label49", WebAddresses::BotSite, ViewerFolder::ProgramFolder, ""},
};
} // namespace

const FileViewerAction* fileViewerActionOf(const QString& controlName)
{
    for (const FileViewerAction& action : Actions) {
        // The first entry whose name matches exactly is returned; any other name gives null.
        if (controlName == QLatin1String(action.controlName))
            return &action;
    }
    return nullptr;
}

QString viewerFolder(const FileViewerAction& action, const QString& gameFolder, const QString& programFolder)
{
    const QString& base = action.base == ViewerFolder::GameFolder ? gameFolder : programFolder;
    // No separator is inserted: a game folder of "C:\Game\" and "dod\" give "C:\Game\dod\".
    return base + QLatin1String(action.relativeFolder);
}
