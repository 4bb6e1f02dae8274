#pragma once

#include <QString>

// The folder a viewed file is named against.
enum class ViewerFolder { GameFolder, ProgramFolder };

// A file or web address that one click hands to the desktop.
struct ViewedFile {
    const char* fileOrAddress; // a bare file name or a web address
    ViewerFolder base;
    const char* relativeFolder; // appended to the base folder as it stands
};

// The game's files, bot.cfg, the loader's readme and the two web sites.
namespace ViewedFiles {
extern const ViewedFile Autoexec;
extern const ViewedFile GameConfig;
extern const ViewedFile ListenServerConfig;
extern const ViewedFile ServerConfig;
extern const ViewedFile BotConfig;
extern const ViewedFile MessageOfTheDay;
extern const ViewedFile MapCycle;
extern const ViewedFile LoaderReadme;
extern const ViewedFile GameSite;
extern const ViewedFile BotSite;
} // namespace ViewedFiles

// The folder passed with a viewed file: the game folder or the loader's folder, followed
// directly by the file's relative folder.
QString viewerFolder(const ViewedFile& file, const QString& gameFolder, const QString& programFolder);
