#pragma once

#include <QString>

// What a file the program reads is, and what to do when it is missing, in one short sentence:
// the files of the bot add-on and of the game, the map cycle, the message of the day and the
// roster files. The file is found by the end of its path, with either separator and in any
// letter case; a file the program does not know has no note.
QString missingFileNote(const QString& path);
