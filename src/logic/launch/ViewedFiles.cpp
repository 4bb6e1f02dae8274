/*
 * Defines the files and sites a viewer opens, each as a name with the folder it lies under, and
 * resolves that folder by plain concatenation.
 */
#include "logic/launch/ViewedFiles.h"

#include "logic/config/BotConfigFile.h"
#include "logic/program/WebAddresses.h"

namespace {
// It carries a trailing backslash and no leading separator, so the base folder it is appended to
// must already end with one.
constexpr char GameDataFolder[] = "dod\\";
} // namespace

namespace ViewedFiles {
const ViewedFile Autoexec{"autoexec.cfg", ViewerFolder::GameFolder, GameDataFolder};
const ViewedFile GameConfig{"config.cfg", ViewerFolder::GameFolder, GameDataFolder};
const ViewedFile ListenServerConfig{"listenserver.cfg", ViewerFolder::GameFolder, GameDataFolder};
const ViewedFile ServerConfig{"server.cfg", ViewerFolder::GameFolder, GameDataFolder};
const ViewedFile BotConfig{BotConfigFile::Name, ViewerFolder::GameFolder, BotConfigFile::Folder};
const ViewedFile MessageOfTheDay{"motd.txt", ViewerFolder::GameFolder, GameDataFolder};
const ViewedFile MapCycle{"mapcycle.txt", ViewerFolder::GameFolder, GameDataFolder};
// Entries under the program folder have an empty relative folder, so their folder is the program
// folder itself.
const ViewedFile LoaderReadme{"readme.txt", ViewerFolder::ProgramFolder, ""};
// The two site entries hold web addresses in place of file names but use the same structure.
const ViewedFile GameSite{WebAddresses::GameSite, ViewerFolder::ProgramFolder, ""};
const ViewedFile BotSite{WebAddresses::BotSite, ViewerFolder::ProgramFolder, ""};
} // namespace ViewedFiles

QString viewerFolder(const ViewedFile& file, const QString& gameFolder, const QString& programFolder)
{
    // Any base other than GameFolder selects the program folder.
    const QString& base = file.base == ViewerFolder::GameFolder ? gameFolder : programFolder;
    return base + QLatin1String(file.relativeFolder);
}
