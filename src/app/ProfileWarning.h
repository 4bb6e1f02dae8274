#pragma once

#include <QString>

class MessageService;

// Said once at start-up, before the player starts working: when the settings file or the roster
// files cannot be written where the profile keeps them (an install under /usr or
// C:\Program Files, a read-only share), a warning names the folder, and under it the folder or
// the file marked read-only with the system's reason, and the two ways on. Nothing is said when
// they can be written.
void warnWhenProfileCannotBeSaved(MessageService& messages, const QString& settingsFile);
