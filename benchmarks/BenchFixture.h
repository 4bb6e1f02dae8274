#pragma once

#include <QString>
#include <QStringList>

#include <compare>

// How big the stand-in installation is. The defaults are a realistic user's installation.
struct FixtureSizes {
    int bots = 32;
    int namesPerFile = 500;
    int installedMaps = 40;
    int cycleMaps = 60;
    int waypoints = 30;

    auto operator<=>(const FixtureSizes&) const = default;
};

// A stand-in installation under a root folder: the program folder with its settings file
// (every key, the notice confirmed, a valid game folder), roster files and pictures; and a game
// folder with its maps, map cycle, readmes and name lists.
class BenchFixture {
public:
    // picturesFolder: where the build drew the program's pictures.
    BenchFixture(const QString& root, const QString& picturesFolder, const FixtureSizes& sizes = {});

    QString programFolder() const { return m_root + QStringLiteral("/program"); }
    // Ends in a separator, as a game folder does.
    QString gameFolder() const { return m_root + QStringLiteral("/game/"); }
    QString mapsFolder() const { return gameFolder() + QStringLiteral("dod/maps/"); }
    QString alliedNamesFile() const { return gameFolder() + QStringLiteral("dod/zuravare/allied_names.txt"); }
    QString mapCycleFile() const { return gameFolder() + QStringLiteral("dod/mapcycle.txt"); }
    QString settingsFile() const { return programFolder() + QStringLiteral("/zorvobotloader.ini"); }
    QString botsFile() const { return programFolder() + QStringLiteral("/bots.txt"); }
    QString botDataFile() const { return programFolder() + QStringLiteral("/botdata.txt"); }
    QString botConfigFile() const { return gameFolder() + QStringLiteral("dod/zuravare/bot.cfg"); }

private:
    void writeProgramFolder(const QString& picturesFolder, const FixtureSizes& sizes) const;
    void writeGameFolder(const FixtureSizes& sizes) const;

    QString m_root;
};

// What the fixture's settings file holds: the value of each option key, in the order of
// OptionKeys, and the start map.
QStringList storedControlValues();
inline constexpr char StoredStartMap[] = "dod_anzio";

// Writes bytes to a file, making its folder first; aborts the run when it cannot.
void writeFixtureFile(const QString& path, const QByteArray& bytes);
