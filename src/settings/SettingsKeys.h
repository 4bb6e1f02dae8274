#pragma once

#include <span>

// The loader's settings file and the keys it holds. All keys live in one section, read as
// "Zuravare" and written as "ZuravAre" or "Zuravare" by different windows; the names match
// without regard to case, so these are one section.
namespace SettingsFile {
inline constexpr char FileName[] = "\\zorvobotloader.ini"; // appended to the program's folder
inline constexpr char ReadSection[] = "Zuravare";
inline constexpr char WriteSection[] = "ZuravAre";
inline constexpr char MissingSentinel[] = "oops...data not in file!";
} // namespace SettingsFile

// A key kept for the application, with the spelling its reader and its writer use and the
// reader's default.
struct ApplicationKey {
    const char* readKey;
    const char* writeKey;
    const char* defaultValue;
};

namespace ApplicationKeys {
inline constexpr ApplicationKey Term{"term", "term", "0"};
// The start-up's path check reads the game folder once more with a default of its own.
inline constexpr ApplicationKey AppPathCheck{"Apppath", "AppPath", "1"};
inline constexpr ApplicationKey AppPath{"AppPath", "AppPath", SettingsFile::MissingSentinel};
inline constexpr ApplicationKey AppNameAtStartup{"Appname", "AppName", SettingsFile::MissingSentinel};
inline constexpr ApplicationKey AppName{"AppName", "AppName", SettingsFile::MissingSentinel};
inline constexpr ApplicationKey AddCommands{"AddCommands", "Addcommands", SettingsFile::MissingSentinel};
inline constexpr ApplicationKey FirstMapAtStartup{"FirstMap", "FirstMap", ""};
inline constexpr ApplicationKey FirstMapAtLaunch{"FirstMap", "FirstMap", "0"};
} // namespace ApplicationKeys

enum class ControlKind { CheckBox, TextBox, ComboBox };

// A key that mirrors an option control of the main window.
struct ControlKey {
    const char* readKey;
    const char* writeKey;
    const char* controlName;
    ControlKind kind;
    const char* defaultValue;
};

// Every control key, in the order start-up reads them and the close step writes them.
std::span<const ControlKey> controlKeys();

// Start-up reads the keys up to and including this one, then the start map, then the rest.
inline constexpr char LastKeyBeforeFirstMap[] = "FriendlyFireMode";
