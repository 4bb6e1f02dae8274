#pragma once

#include <QString>

// Paths are composed as text with "\" separators, with relative names appended directly
// ("C:\Sierra\Half-Life\" + "dod\maps\"). This maps such a text to a path the file system
// takes: unchanged on Windows, every "\" turned into "/" elsewhere.
QString toFileSystemPath(const QString& composedPath);

// The separator a folder browser's result is completed with on this platform.
QString folderSeparator();
