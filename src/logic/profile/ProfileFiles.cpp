/*
 * Derives a profile's settings and roster file paths from one settings file path, and tests
 * whether all three files can be written.
 */
#include "logic/profile/ProfileFiles.h"

#include "logic/settings/SettingsKeys.h"

QString settingsFileInFolder(const QString& folder)
{
    // FileName is appended as it stands, so the folder must be passed without a trailing
    // separator.
    return folder + QLatin1String(SettingsFile::FileName);
}

// A composed path may hold either separator: "\" as the program composes paths, "/" as a Linux
// user types them.
QString profileFolder(const QString& settingsFile)
{
    // The later of the two last separators ends the folder, whichever kind it is: "C:\a/b.ini"
    // gives "C:\a".
    const qsizetype separator =
        std::max(settingsFile.lastIndexOf(QLatin1Char('\\')), settingsFile.lastIndexOf(QLatin1Char('/')));
    // A bare file name gives an empty folder, so the roster files become "\bots.txt" and
    // "\botdata.txt".
    return separator < 0 ? QString() : settingsFile.left(separator);
}

QString rosterNamesFile(const QString& settingsFile)
{
    return profileFolder(settingsFile) + QLatin1String("\\bots.txt");
}

QString rosterDataFile(const QString& settingsFile)
{
    return profileFolder(settingsFile) + QLatin1String("\\botdata.txt");
}

std::optional<FileFailure> profileWriteFailure(const QString& settingsFile)
{
    // The files are tried in this order, and the files after the first failure are not tried.
    for (const QString& file : {settingsFile, rosterNamesFile(settingsFile), rosterDataFile(settingsFile)}) {
        if (std::optional<FileFailure> failure = tryWriting(file))
            return failure;
    }
    return std::nullopt;
}
