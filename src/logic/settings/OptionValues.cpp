/*
 * Chooses the defaults that fill missing option keys, and reads every option key's stored value
 * into an array by its place in OptionKeys.
 */
#include "logic/settings/OptionValues.h"

#include "logic/files/FileSystemPath.h"

#include <QFileInfo>

OptionDefaults optionDefaultsFor(const QString& settingsFile)
{
    // The composed path goes through toFileSystemPath before the test. Any existing file, even an
    // empty one, selects Usual.
    return QFileInfo::exists(toFileSystemPath(settingsFile)) ? OptionDefaults::Usual : OptionDefaults::FirstRun;
}

QString storedOptionValue(const OptionKey& key, const SettingsSnapshot& settings, OptionDefaults defaults)
{
    const QString stored = readOption(key, settings, defaults);
    // A check box's text is read as its state and written back as decimal text, and the other
    // kinds of key pass through unchanged.
    return key.kind == OptionKind::CheckBox ? QString::number(storedCheckState(key, stored)) : stored;
}

OptionValues storedOptionValues(const SettingsSnapshot& settings, OptionDefaults defaults)
{
    OptionValues values;
    // Each value lands at its key's index, the place optionKeyIndex finds at compile time.
    for (std::size_t key = 0; key < OptionKeys.size(); ++key)
        values[key] = storedOptionValue(OptionKeys[key], settings, defaults);
    return values;
}
