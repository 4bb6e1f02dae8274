#pragma once

#include <QString>

// The game folder as the settings file holds it now, read afresh each time an editor opens. A
// missing key gives the "not in file" marker, so the editors' files are then not found.
QString storedGameFolder(const QString& settingsFilePath);
