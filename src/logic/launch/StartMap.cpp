/*
 * Picks the start map by falling back from the stored value to the current cycle, then to the
 * installed map files.
 */
#include "logic/launch/StartMap.h"

#include "logic/mapcycle/MapName.h"
#include "logic/settings/SettingsKeys.h"
#include "logic/text/TextHelpers.h"

namespace {
// The first map named in the list, empty when it names none.
template <typename ToMapName> QString firstMap(const QStringList& list, ToMapName toMapName)
{
    for (const QString& entry : list) {
        const QString map = toMapName(entry);
        if (!trimBlanks(map).isEmpty())
            return map;
    }
    return QString();
}
} // namespace

QString startMapForLaunch(const std::optional<QString>& stored, const QStringList& currentCycle,
                          const QStringList& installedMapFiles)
{
    // A stored empty string counts as none here, but it is still returned at the end when nothing
    // else is found, whereas a missing value takes the default.
    if (stored && !stored->isEmpty())
        return *stored;
    // Cycle entries are taken as they are, while map files go through mapName; an entry counts
    // only when it holds more than blanks, but it is returned untrimmed.
    QString map = firstMap(currentCycle, [](const QString& entry) { return entry; });
    if (map.isEmpty())
        map = firstMap(installedMapFiles, mapName);
    if (!map.isEmpty())
        return map;
    return stored.value_or(QString::fromLatin1(ApplicationKeys::StartMapAtLaunch.defaultValue));
}
