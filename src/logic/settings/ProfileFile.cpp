/*
 * Reads one key through a one-off SettingsSnapshot. Writes by reading the whole file, applying
 * each write in order to one ProfileDocument and writing the resulting text back in one step. The
 * single-key writer is a batch of one.
 */
#include "logic/settings/ProfileFile.h"

#include "logic/files/FileSystemPath.h"
#include "logic/settings/SettingsSnapshot.h"

#include <QFileInfo>

QString readProfileValue(const QString& section, const QString& key, const QString& defaultValue, const QString& path)
{
    return SettingsSnapshot(path).read(section, key, defaultValue);
}

std::optional<FileFailure> writeProfileValue(const QString& section, const QString& key, const QString& value,
                                             const QString& path)
{
    return writeProfileValues({{section, key, value}}, path);
}

std::optional<FileFailure> writeProfileValues(const ProfileWrites& writes, const QString& path)
{
    const FileRead file = readFileBytes(path);
    // A failed read stops the write only when the file exists, so a missing file is no error and
    // its keys start from the read's result.
    if (file.failure && QFileInfo::exists(toFileSystemPath(path)))
        return file.failure;
    ProfileDocument document(textFromFileBytes(file.bytes));
    for (const ProfileWrite& write : writes)
        document.setValue(write.section, write.key, write.value);
    return writeFileAtomically(path, fileBytesFromText(document.text()));
}
