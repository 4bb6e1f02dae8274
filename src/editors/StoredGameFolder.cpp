/*
 * Looks up the game folder under the application path key of the settings file's read section,
 * returning that key's default when the file lacks it.
 */
#include "editors/StoredGameFolder.h"

#include "settings/Mod1.h"
#include "settings/SettingsKeys.h"

QString storedGameFolder(const QString& settingsFilePath)
{
    return ReadINI(QString::fromLatin1(SettingsFile::ReadSection),
                   QString::fromLatin1(ApplicationKeys::AppPath.readKey),
                   QString::fromLatin1(ApplicationKeys::AppPath.defaultValue), settingsFilePath);
}
