#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Steam's list of its library folders, steamapps/libraryfolders.vdf: KeyValues text in UTF-8
// under a root key "libraryfolders" (in any letter case). A library is named either by the
// "path" of a numbered block under the root, as Steam writes the list now,
//     "libraryfolders" { "0" { "path" "/home/me/.local/share/Steam" "apps" { ... } } }
// or by the value of a numbered key straight under the root, as older Steam wrote it,
//     "LibraryFolders" { "TimeNextStatsReport" "..." "1" "/mnt/games/SteamLibrary" }
//
// The file is anyone's to write, so it is read as untrusted input: whatever it holds, the
// reader returns, never fails and takes time and memory in proportion to the bytes it reads.

// A real list is a few KB. A file larger than this is not a library list and names no folder;
// only this many bytes (and one more, to tell) are ever read from the file.
constexpr qsizetype LibraryListByteCap = 1024 * 1024;

// A real list nests three blocks deep (the root, a library, its apps). A block nested deeper
// than this ends the reading; the folders named before it are kept.
constexpr int LibraryListNestingCap = 16;

// The library folders the list names, in the order it names them, as written (escapes undone),
// empty ones left out. A file broken part-way gives the folders named before the break; a
// value cut short by a truncated file is not a folder.
QStringList libraryFoldersInList(const QByteArray& fileBytes);

// The same for the list stored at the path. A file that is missing, unreadable or not a
// regular file (a folder, a pipe, a device) names no folder.
QStringList readLibraryFolderList(const QString& filePath);
