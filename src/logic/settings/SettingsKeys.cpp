/*
 * Turns the key tables of SettingsKeys.h into profile reads and writes. Readers use each key's
 * read spelling under SettingsFile::ReadSection. Writers use the key's own write key and write
 * section. The path-taking forms build a SettingsSnapshot or a ProfileWrites batch and hand off to
 * it.
 */
#include "logic/settings/SettingsKeys.h"

#include "logic/settings/CheckState.h"
#include "logic/settings/ProfileFile.h"
#include "logic/settings/SettingsSnapshot.h"
#include "logic/settings/StoredNumber.h"

QString readSetting(const ApplicationKey& key, const QString& settingsPath)
{
    return readSetting(key, SettingsSnapshot(settingsPath));
}

QString readSetting(const ApplicationKey& key, const SettingsSnapshot& settings)
{
    return settings.read(QString::fromLatin1(SettingsFile::ReadSection), QString::fromLatin1(key.readKey),
                         QString::fromLatin1(key.defaultValue));
}

std::optional<QString> findSetting(const ApplicationKey& key, const QString& settingsPath)
{
    return SettingsSnapshot(settingsPath)
        .find(QString::fromLatin1(SettingsFile::ReadSection), QString::fromLatin1(key.readKey));
}

std::optional<FileFailure> writeSetting(const ApplicationKey& key, const QString& value, const QString& settingsPath)
{
    return writeSettings({{key, value}}, settingsPath);
}

std::optional<FileFailure> writeSettings(const QList<std::pair<ApplicationKey, QString>>& writes,
                                         const QString& settingsPath)
{
    ProfileWrites profileWrites;
    // Each entry takes the key's write spellings, which for some keys differ in case from the read
    // spellings, such as "Addcommands" against "AddCommands".
    for (const auto& [key, value] : writes)
        profileWrites.append({QString::fromLatin1(key.writeSection), QString::fromLatin1(key.writeKey), value});
    return writeProfileValues(profileWrites, settingsPath);
}

QString readOption(const OptionKey& key, const SettingsSnapshot& settings, OptionDefaults defaults)
{
    // firstRunValue is null for most keys, so FirstRun falls back to the usual default; for
    // example, maxplayers reads "16" on a first run but "1" otherwise.
    const char* defaultValue =
        defaults == OptionDefaults::FirstRun && key.firstRunValue ? key.firstRunValue : key.defaultValue;
    return settings.read(QString::fromLatin1(SettingsFile::ReadSection), QString::fromLatin1(key.readKey),
                         QString::fromLatin1(defaultValue));
}

namespace {
std::optional<int> checkState(const QString& stored)
{
    const std::optional<long long> number = storedWholeNumber(stored);
    // storedWholeNumber rounds before this range check, so " 1.5" counts as 2 and "0.5" as 0,
    // while "3" or "-1" is no state.
    if (number && *number >= CheckState::Clear && *number <= CheckState::Greyed)
        return static_cast<int>(*number);
    return std::nullopt;
}
} // namespace

int storedCheckState(const OptionKey& key, const QString& stored)
{
    // A stored text that is no state takes the default's state, and a default that is none either,
    // such as an empty one, gives CheckState::Clear; for example, "abc" for FootSteps gives 1.
    return checkState(stored).value_or(checkState(QString::fromLatin1(key.defaultValue)).value_or(CheckState::Clear));
}
