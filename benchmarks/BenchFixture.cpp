/*
 * Writes a complete program installation on disk for the benchmarks. The program folder gets a
 * settings file, two roster files and copies of the build's pictures. The game folder gets map and
 * waypoint files, a map cycle, readmes and name lists. The constructor writes the program folder
 * first and then the game folder, and the settings file records the game folder's path. Every
 * write goes through writeFixtureFile, which creates missing folders and aborts the process on any
 * failure, so a benchmark never starts on a partly written installation.
 */
#include "BenchFixture.h"

#include "logic/roster/RosterEntry.h"
#include "logic/settings/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {
// A CRLF follows every line, the last one included, so {"a","b"} gives "a\r\nb\r\n". Because the
// text is converted to Latin-1, characters outside that set are not kept.
QByteArray crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

QByteArray settingsText(const QString& gameFolder)
{
    QStringList lines{QStringLiteral("[Zuravare]"),
                      QStringLiteral("term=1"),
                      QStringLiteral("AppPath=") + gameFolder,
                      QStringLiteral("AppName=hl.exe"),
                      QStringLiteral("AddCommands=+sv_lan 1 +maxplayers 32"),
                      QStringLiteral("FirstMap=") + QLatin1String(StoredStartMap)};
    const QStringList values = storedControlValues();
    for (std::size_t i = 0; i < OptionKeys.size(); ++i)
        lines.append(QLatin1String(OptionKeys[i].writeKey) + QLatin1Char('=') + values[qsizetype(i)]);
    return crlfLines(lines);
}

// Appends 0 to count-1 to the stem: "Allied " with count 3 gives "Allied 0", "Allied 1" and
// "Allied 2". A count of 0 gives an empty list.
QStringList numberedNames(const QString& stem, int count)
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(stem + QString::number(i));
    return names;
}

QStringList mapNames(int count)
{
    return numberedNames(QStringLiteral("dod_map"), count);
}

// A readme of a few pages, as the game and the bot add-on ship them.
QByteArray readmeText(const QString& title)
{
    QStringList lines{title, QString()};
    for (int i = 0; i < 150; ++i)
        lines.append(QStringLiteral("Line %1 of the readme: options, console variables and hints.").arg(i));
    return crlfLines(lines);
}
} // namespace

// A plausible stored value for every option key, check boxes mixed, texts as a user types them.
QStringList storedControlValues()
{
    QStringList values;
    // Check boxes alternate 0, 1, 0, … counted among check boxes only. The second check box stores
    // 1 however many other kinds lie between it and the first.
    int checkBoxes = 0;
    for (const OptionKey& key : OptionKeys) {
        switch (key.kind) {
        case OptionKind::CheckBox:
            values.append(QString::number(checkBoxes++ % 2));
            break;
        case OptionKind::Choice:
            // Choice keys store "2", except the one whose readKey is FallDamages, which stores a
            // word.
            values.append(QLatin1String(key.readKey) == QLatin1String("FallDamages") ? QStringLiteral("Realistic")
                                                                                     : QStringLiteral("2"));
            break;
        case OptionKind::Text:
            values.append(QStringLiteral("15"));
            break;
        }
    }
    return values;
}

void writeFixtureFile(const QString& path, const QByteArray& bytes)
{
    // mkpath creates every missing folder along the path. If it fails, the open below fails too
    // and the run aborts there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write aborts the run just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qCritical("Cannot write the fixture file %s", qPrintable(path));
        std::abort();
    }
}

// m_root is set before the writers run because every path accessor is built on it.
BenchFixture::BenchFixture(const QString& root, const QString& picturesFolder, const FixtureSizes& sizes) : m_root(root)
{
    writeProgramFolder(picturesFolder, sizes);
    writeGameFolder(sizes);
}

void BenchFixture::writeProgramFolder(const QString& picturesFolder, const FixtureSizes& sizes) const
{
    writeFixtureFile(settingsFile(), settingsText(gameFolder()));

    QStringList displayLines;
    QStringList dataLines;
    for (int i = 0; i < sizes.bots; ++i) {
        // The first three arguments cycle with periods 2, 6 and 8. Bot 9 gets "2", "3", "2" and
        // the name "Bot9".
        const RosterEntry entry = entryForName(QString::number(1 + i % 2), QString::number(i % 6),
                                               QString::number(1 + i % 8), QStringLiteral("Bot%1").arg(i));
        displayLines.append(entry.displayLine);
        dataLines.append(entry.dataLine);
    }
    // The display lines and the data lines go to two files in the same order, one line per bot in
    // each.
    writeFixtureFile(botsFile(), crlfLines(displayLines));
    writeFixtureFile(botDataFile(), crlfLines(dataLines));

    const QDir pictures(picturesFolder);
    // Only .jpg and .ico files lying directly in the pictures folder are copied. A folder that
    // does not exist lists nothing, so nothing is copied.
    for (const QString& picture : pictures.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.ico")}, QDir::Files)) {
        QFile source(pictures.filePath(picture));
        if (!source.open(QIODevice::ReadOnly)) {
            qCritical("Cannot read the picture %s", qPrintable(source.fileName()));
            std::abort();
        }
        writeFixtureFile(programFolder() + QLatin1Char('/') + picture, source.readAll());
    }
}

void BenchFixture::writeGameFolder(const FixtureSizes& sizes) const
{
    const QString dod = gameFolder() + QStringLiteral("dod/");
    for (const QString& map : mapNames(sizes.installedMaps))
        writeFixtureFile(mapsFolder() + map + QStringLiteral(".bsp"), "BSP");
    // Waypoints and installed maps both count up from dod_map0, so with the default sizes the
    // first 30 installed maps have waypoints.
    for (const QString& map : mapNames(sizes.waypoints))
        writeFixtureFile(dod + QStringLiteral("zuravare/waypoints/") + map + QStringLiteral(".wpt"), "WPT");
    // With the default sizes the cycle names dod_map0 to dod_map59, so 20 of its entries name maps
    // that have no .bsp file.
    writeFixtureFile(mapCycleFile(), crlfLines(mapNames(sizes.cycleMaps)));
    writeFixtureFile(dod + QStringLiteral("readme.txt"), readmeText(QStringLiteral("Day of Defeat")));
    writeFixtureFile(dod + QStringLiteral("zuravare/zorvobotreadme.txt"), readmeText(QStringLiteral("ZuravAre")));
    writeFixtureFile(alliedNamesFile(), crlfLines(numberedNames(QStringLiteral("Allied "), sizes.namesPerFile)));
    writeFixtureFile(dod + QStringLiteral("zuravare/axis_names.txt"),
                     crlfLines(numberedNames(QStringLiteral("Axis "), sizes.namesPerFile)));
}
