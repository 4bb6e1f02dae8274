#pragma once

#include <QString>

// What the Steam libraries under a home folder offer for the game path.
struct SteamHalfLife {
    // The first library's steamapps/common/Half-Life that holds dod/maps, the game folder to
    // offer; empty when no library holds it.
    QString gameFolder;
    // Where a folder browser starts: the steamapps/common that holds the game folder, or without
    // one the first library's steamapps/common that exists; empty when there is none.
    QString commonFolder;
};

// Looks through the Steam libraries under an absolute home folder (see steamLibraryFolders).
// Folder names are matched as Steam writes them, letter case included: "steamapps", "common",
// "Half-Life", "dod", "maps". Both folders are absolute, with "/" separators and no trailing
// separator, as a folder browser gives them.
SteamHalfLife findSteamHalfLife(const QString& homeFolder);

// What the running user's Steam offers: the same under the home folder where the program is not
// running on Windows, where Steam installs Half-Life under its own Windows folder instead and
// nothing is looked for.
SteamHalfLife findSteamHalfLifeOfThisUser();
