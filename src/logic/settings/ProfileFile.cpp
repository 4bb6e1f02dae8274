#include "logic/settings/ProfileFile.h"

#include "logic/files/TextFile.h"
#include "logic/settings/SettingsSnapshot.h"

QString readProfileValue(const QString& section, const QString& key, const QString& defaultValue, const QString& path)
{
    return SettingsSnapshot(path).read(section, key, defaultValue);
}

bool writeProfileValue(const QString& section, const QString& key, const QString& value, const QString& path)
{
    return writeProfileValues(section, {{key, value}}, path);
}

bool writeProfileValues(const QString& section, const ProfileWrites& writes, const QString& path)
{
    ProfileDocument document(SettingsSnapshot(path).text());
    for (const auto& [key, value] : writes)
        document.setValue(section, key, value);
    return !writeFileAtomically(path, fileBytesFromText(document.text())).has_value();
}
