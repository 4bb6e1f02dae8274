#pragma once

#include <QString>
#include <QStringList>

// The Steam library folders under an absolute home folder, in the order a game is looked for:
// for each Steam root that exists, the root itself and then the libraries its
// steamapps/libraryfolders.vdf names. The roots, in that order, are where Steam keeps its files
// on Linux: ~/.local/share/Steam, the older ~/.steam/steam, then the Flatpak install's
// ~/.var/app/com.valvesoftware.Steam/.local/share/Steam and the Snap install's
// ~/snap/steam/common/.local/share/Steam. A folder that does not exist, or is named by a relative
// path, is left out, and so is a folder met before by another name (~/.steam/steam is usually a
// link to ~/.local/share/Steam, and several roots may list the same library): it keeps the name
// it was first met by, with no trailing separator. A relative or empty home folder gives none.
QStringList steamLibraryFolders(const QString& homeFolder);
