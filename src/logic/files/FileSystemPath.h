#pragma once

#include <QString>

// Paths are composed as text with "\" separators, with relative names appended directly
// ("C:\Sierra\Half-Life\" + "dod\maps\"). This maps such a text to a path the file system
// takes: unchanged on Windows, every "\" turned into "/" elsewhere.
QString toFileSystemPath(const QString& composedPath);

// The separator a folder browser's result is completed with on this platform.
QString folderSeparator();

// A folder as names are appended to it: with that separator added when it ends in none. An empty
// folder stays empty.
QString folderWithSeparator(const QString& composedFolder);

// A file found in a folder, as the desktop finds it: the folder, a separator when the folder does
// not end in one, and the file. A folder that is empty gives the file alone.
QString fileInFolder(const QString& composedFolder, const QString& fileName);

// A composed path as the system writes it for its user: absolute, with its own separators.
QString systemPath(const QString& composedPath);
