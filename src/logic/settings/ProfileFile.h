#pragma once

#include "logic/files/TextFile.h"
#include "logic/settings/ProfileDocument.h"

#include <QString>

#include <optional>

// The settings store's file procedures, with the rules of ProfileDocument. Each call reads the
// file afresh and, when it writes, rewrites it whole through a temporary file; nothing is kept
// between calls. Paths are composed paths (see FileSystemPath.h).

// One key: the stored value, trimmed and unquoted, or the default when the file, the section or
// the key is missing.
QString readProfileValue(const QString& section, const QString& key, const QString& defaultValue, const QString& path);

// Writes one key in place, keeping every other line of the file. Returns nothing when the file
// was written, else why not; a file that was not written stays as it was.
[[nodiscard]] std::optional<FileFailure> writeProfileValue(const QString& section, const QString& key,
                                                           const QString& value, const QString& path);

// Writes several keys in a single rewrite of the file, all or none, with the same result as
// writing them one by one in order. A file that is there but cannot be read is not written over,
// since its other keys would be lost.
[[nodiscard]] std::optional<FileFailure> writeProfileValues(const ProfileWrites& writes, const QString& path);
