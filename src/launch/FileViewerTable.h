#pragma once

#include <QString>

// The folder a viewed file is named against.
enum class ViewerFolder { GameFolder, ProgramFolder };

// One of the main window's one-click actions that hand a file or a web address to the desktop.
struct FileViewerAction {
    const char* controlName;
    const char* fileOrAddress; // a bare file name or a web address
    ViewerFolder base;
    const char* relativeFolder; // appended to the base folder as it stands
};

// The action of the control with this name, or null when it has none. There are ten: the
// game's files, bot.cfg, the loader's readme and the two web sites.
const FileViewerAction* fileViewerActionOf(const QString& controlName);

// The folder passed with an action: the game folder or the loader's folder, followed directly
// by the action's relative folder.
QString viewerFolder(const FileViewerAction& action, const QString& gameFolder, const QString& programFolder);
