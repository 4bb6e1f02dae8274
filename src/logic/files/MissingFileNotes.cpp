/*
 * Gives a one-sentence hint for a missing file by matching the end of its path against a fixed
 * table. The first entry that matches, in table order, wins.
 */
#include "logic/files/MissingFileNotes.h"

#include <QDir>

namespace {
struct MissingFileNote {
    const char* pathEnd; // the file's name and the folders above it that tell it apart
    const char* note;
};

constexpr char AddOnFile[] = "It comes with the ZuravAre bot add-on: is the add-on installed in this game folder?";
constexpr char RosterFile[] = "A new roster starts empty; closing the program creates this file.";

constexpr MissingFileNote Notes[] = {
    {"dod/zuravare/zorvobotreadme.txt", AddOnFile},
    {"dod/zuravare/allied_names.txt", AddOnFile},
    {"dod/zuravare/axis_names.txt", AddOnFile},
    {"dod/mapcycle.txt", "The map cycle editor (Configure, Map Cycle Editor) creates it."},
    {"dod/motd.txt", "The message of the day editor (Options, Change MOTD) creates it."},
    {"dod/readme.txt", "It comes with Day of Defeat: is the game installed in this folder?"},
    {"bots.txt", RosterFile},
    {"botdata.txt", RosterFile},
};
} // namespace

QString missingFileNote(const QString& path)
{
    QString normalised = path;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The leading "/" and cleanPath make entries match only at a folder boundary.
    // "C:\game\dod\motd.txt" becomes "/C:/game/dod/motd.txt", which ends with "/dod/motd.txt",
    // while "xbots.txt" does not end with "/bots.txt".
    normalised = QLatin1Char('/') + QDir::cleanPath(normalised);
    for (const MissingFileNote& entry : Notes) {
        if (normalised.endsWith(QLatin1Char('/') + QLatin1String(entry.pathEnd), Qt::CaseInsensitive))
            return QString::fromLatin1(entry.note);
    }
    return QString();
}
