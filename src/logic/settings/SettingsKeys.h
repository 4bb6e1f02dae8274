#pragma once

#include "logic/files/TextFile.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class SettingsSnapshot;

// The loader's settings file and the keys it holds. All keys live in one section, read as
// "Zuravare" and written as "ZuravAre" or "Zuravare" by different windows; the names match
// without regard to case, so these are one section.
namespace SettingsFile {
inline constexpr char FileName[] = "\\zorvobotloader.ini"; // appended to the program's folder
inline constexpr char ReadSection[] = "Zuravare";
inline constexpr char WriteSection[] = "ZuravAre";
inline constexpr char MissingSentinel[] = "oops...data not in file!";
} // namespace SettingsFile

// A key kept for the program as a whole: the spelling its reader uses and the reader's default,
// and the key and section spellings its writer uses (which matter when the writer adds them).
struct ApplicationKey {
    const char* readKey;
    const char* defaultValue;
    const char* writeKey;
    const char* writeSection;
};

namespace ApplicationKeys {
using SettingsFile::MissingSentinel;
using SettingsFile::ReadSection;
using SettingsFile::WriteSection;
// Whether the user has confirmed the first-run notice; the notice spells the section as the
// readers do.
inline constexpr ApplicationKey NoticeConfirmed{"term", "0", "term", ReadSection};
// The game folder the editors find the game's files under; a missing one is a folder that does not
// exist, so they find none.
inline constexpr ApplicationKey GameFolder{"AppPath", MissingSentinel, "AppPath", WriteSection};
// The game folder as the game path dialog shows it for editing: empty when there is none.
inline constexpr ApplicationKey GameFolderToEdit{"AppPath", "", "AppPath", WriteSection};
// The start-up's check of the game folder reads it once more, with a default of its own.
inline constexpr ApplicationKey GameFolderCheck{"Apppath", "1", "AppPath", WriteSection};
// A missing program is Half-Life's, the one a first run starts.
inline constexpr ApplicationKey Executable{"AppName", "hl.exe", "AppName", WriteSection};
inline constexpr ApplicationKey ExecutableAtStartup{"Appname", "hl.exe", "AppName", WriteSection};
inline constexpr ApplicationKey AdditionalCommands{"AddCommands", "", "Addcommands", WriteSection};
// The map cycle editor stores the start map; it spells the section as the readers do.
inline constexpr ApplicationKey StartMapAtStartup{"FirstMap", "", "FirstMap", ReadSection};
inline constexpr ApplicationKey StartMapAtLaunch{"FirstMap", "0", "FirstMap", ReadSection};
} // namespace ApplicationKeys

// An application key read from the settings file afresh, or from one reading of it.
QString readSetting(const ApplicationKey& key, const QString& settingsPath);
// The stored value, or nothing when the key is missing.
std::optional<QString> findSetting(const ApplicationKey& key, const QString& settingsPath);
QString readSetting(const ApplicationKey& key, const SettingsSnapshot& settings);
// Writes the key as its writer spells it. Returns nothing when the file was written, else why not.
[[nodiscard]] std::optional<FileFailure> writeSetting(const ApplicationKey& key, const QString& value,
                                                      const QString& settingsPath);
// Writes several keys in one rewrite of the file, all or none.
[[nodiscard]] std::optional<FileFailure> writeSettings(const QList<std::pair<ApplicationKey, QString>>& writes,
                                                       const QString& settingsPath);

// The kind of control an option key mirrors, which decides how its value is read.
enum class OptionKind { CheckBox, Text, Choice };

// A key that mirrors an option control of the main window: the spellings its reader and its
// writer use, the reader's default, and the value a first run starts from where it differs from
// the default. Options are written in the section spelling SettingsFile::WriteSection.
struct OptionKey {
    const char* readKey;
    const char* writeKey;
    OptionKind kind;
    const char* defaultValue;
    // On a first run, with no settings file at all, most defaults of "1" would give a game that
    // cannot be played (room for one player, bots that never shoot or only throw grenades); these
    // values give an ordinary game instead.
    const char* firstRunValue = nullptr;
};

// Every option key, in the order the start-up reads them and the close step writes them.
inline constexpr std::array<OptionKey, 43> OptionKeys{{
    {"FootSteps", "FootSteps", OptionKind::CheckBox, "1"},
    {"botdefaultskill", "botdefaultskill", OptionKind::Text, "1"},
    {"botskill", "botskill", OptionKind::Text, "1"},
    {"maxplayers", "maxplayers", OptionKind::Text, "1", "16"},
    {"timelimit", "timelimit", OptionKind::Text, "1", "30"},
    {"limitteams", "limitteams", OptionKind::CheckBox, "1"},
    {"fraglimit", "fraglimit", OptionKind::Text, "1", "0"},
    {"maxteamkills", "maxteamkills", OptionKind::Text, "1", "0"},
    {"respawntime", "respawntime", OptionKind::Text, "1"},
    {"FallDamages", "FallDamages", OptionKind::Choice, "1", "Normal"},
    {"Friendlyfire", "Friendlyfire", OptionKind::CheckBox, "0", "0"},
    {"flashlight", "flashlight", OptionKind::CheckBox, "1"},
    {"Autocrosshair", "Autocrosshair", OptionKind::CheckBox, "1"},
    {"cutscenes", "cutscenes", OptionKind::CheckBox, "1"},
    {"bloodmode", "bloodmode", OptionKind::Choice, "1", "0"},
    {"maxbodies", "maxbodies", OptionKind::Text, "1"},
    {"ghostmode", "ghostmode", OptionKind::Choice, "1", "0"},
    {"botsdontshoot", "botsdontshoot", OptionKind::CheckBox, "1", "0"},
    {"observer", "observer", OptionKind::CheckBox, "1", "0"},
    {"robotmode", "robotmode", OptionKind::CheckBox, "1", "0"},
    {"rank", "rank", OptionKind::CheckBox, "1", "1"},
    {"gunmode", "gunmode", OptionKind::CheckBox, "1", "0"},
    {"pistolmode", "pistolmode", OptionKind::CheckBox, "1", "0"},
    {"knifemode", "knifemode", OptionKind::CheckBox, "1", "0"},
    {"grenademode", "grenademode", OptionKind::CheckBox, "1", "0"},
    {"formsquads", "formsquads", OptionKind::CheckBox, "1"},
    {"botchat", "botchat", OptionKind::CheckBox, "1"},
    {"learnrate", "learnrate", OptionKind::Text, "1"},
    {"dangerfactor", "dangerfactor", OptionKind::Text, "1"},
    {"scorefactor", "scorefactor", OptionKind::Text, "1"},
    {"cyclefreq", "cyclefreq", OptionKind::Text, "1", "0.1"},
    {"throwgrenade", "throwgrenade", OptionKind::Text, "1"},
    {"maxreaction", "maxreaction", OptionKind::Text, "1", "110"},
    {"minreaction", "minreaction", OptionKind::Text, "1", "60"},
    {"deathmsg", "deathmsg", OptionKind::CheckBox, "1"},
    {"FriendlyFireMode", "friendlyfiremode", OptionKind::CheckBox, "1"},
    {"DServer", "Dserver", OptionKind::CheckBox, "0"},
    {"XAddCommands", "XAddCommands", OptionKind::CheckBox, "0"},
    {"Secure", "Secure", OptionKind::CheckBox, "0"},
    {"Enablelan", "Enablelan", OptionKind::CheckBox, "1"},
    {"password", "password", OptionKind::Text, ""},
    {"maxbot", "maxbot", OptionKind::Text, ""},
    {"minbot", "minbot", OptionKind::Text, ""},
}};

// Which default stands in for a missing option key: the usual one, or on a first run, when there
// was no settings file at all, the first-run value where the key has one.
enum class OptionDefaults { Usual, FirstRun };

// The option's stored text, or its default when the key is missing.
QString readOption(const OptionKey& key, const SettingsSnapshot& settings,
                   OptionDefaults defaults = OptionDefaults::Usual);

// The state a check box takes from the option's stored text: the stored number when it is 0, 1
// or 2; otherwise, since no check box can show it, the option's default.
int storedCheckState(const OptionKey& key, const QString& stored);
