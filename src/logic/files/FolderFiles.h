#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The names of the files of a folder (a composed path) that match a pattern such as "*.bsp"
// without regard to letter case, hidden ones included, sorted by name without regard to letter
// case; nothing when the folder is not there.
std::optional<QStringList> filesInFolder(const QString& composedFolder, const QString& pattern);
