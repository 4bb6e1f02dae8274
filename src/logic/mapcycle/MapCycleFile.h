#pragma once

#include <QStringList>

// The lines the game's map cycle file is written with, from the entries of the cycle after the
// start map: the entries that name a map, in order and as they stand. An entry that names none
// would be an empty line of the file, a map the server cannot load.
QStringList mapCycleFileLines(const QStringList& entriesAfterStartMap);
