#pragma once

#include <QString>

// What the Steam libraries under a home folder offer for the game path.
struct SteamHalfLife {
    // The first library's steamapps/common/Half-Life that holds dod/maps, the game folder to
    // offer; empty when no library holds it.
    QString gameFolder;
    // The first library's steamapps/common that exists, where a folder browser starts when
    // nothing better is known; empty when there is none.
    QString commonFolder;
};

// Looks through the Steam libraries under an absolute home folder (see steamLibraryFolders).
// Folder names are matched as Steam writes them, letter case included: "steamapps", "common",
// "Half-Life", "dod", "maps". Both folders are absolute, with "/" separators and no trailing
// separator, as a folder browser gives them.
SteamHalfLife findSteamHalfLife(const QString& homeFolder);
