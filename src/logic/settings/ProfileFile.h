#pragma once

#include "logic/settings/ProfileDocument.h"

#include <QString>

// The settings store's file procedures, with the rules of ProfileDocument. Each call reads the
// file afresh and, when it writes, rewrites it whole through a temporary file; nothing is kept
// between calls. Paths are composed paths (see FileSystemPath.h).

// One key: the stored value, trimmed and unquoted, or the default when the file, the section or
// the key is missing.
QString readProfileValue(const QString& section, const QString& key, const QString& defaultValue, const QString& path);

// Writes one key in place, keeping every other line of the file. Returns whether the file was
// written; when it was not, the file stays as it was.
bool writeProfileValue(const QString& section, const QString& key, const QString& value, const QString& path);

// Writes several keys of one section in a single rewrite of the file, with the same result as
// writing them one by one in order.
bool writeProfileValues(const QString& section, const ProfileWrites& writes, const QString& path);
