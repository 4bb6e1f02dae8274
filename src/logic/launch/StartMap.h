#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The map the game starts on at Play: the stored start map; when none is stored, or it is empty,
// the first map of the current map cycle, then the first of the installed map files. With
// neither, the stored text stands as it is, and "0" where none is stored.
QString startMapForLaunch(const std::optional<QString>& stored, const QStringList& currentCycle,
                          const QStringList& installedMapFiles);
