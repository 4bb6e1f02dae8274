#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// A program start as the system takes it: a program file, its arguments and its working folder,
// all in the file system's own form.
struct ProgramStart {
    QString program;
    QStringList arguments;
    QString workingFolder;
    // A native dedicated server, whose console the player is to see in a terminal window.
    bool wantsConsole = false;

    bool operator==(const ProgramStart&) const = default;
};

// Why nothing can be started, in the user's terms: the file concerned, by its path, and the reason
// with what to do about it.
struct StartRefusal {
    QString file;
    QString reason;

    bool operator==(const StartRefusal&) const = default;
};

// What starting a composed program with a parameter text in a working folder comes to on a system
// other than Windows, where the parameter text is split as Windows splits a command line:
// - the program file itself, found in its folder in the letter case the disk holds, when it is
//   there: started directly when it may be run, through wine (found on the PATH) when it is a
//   Windows program that may not;
// - otherwise its native counterpart in the same folder, the first that may be run of "hl.sh",
//   "hl_linux" for "hl.exe" and "cstrike.exe", of "hlds_run", "hlds_linux" for "hlds.exe"; a native
//   dedicated server is handed the bot library as the disk holds it (see nativeBotLibrary) and
//   wants a console.
// When there is nothing to start, why: a file that may not be run, a Windows program with no wine
// to run it, or no such file.
std::variant<ProgramStart, StartRefusal>
programStartOffWindows(const QString& composedProgram, const QString& parameters, const QString& composedWorkingFolder);

// The bot library a native dedicated server is to load, given as the text the command line names
// it by, a path under the mod folder: that path in the letter case the disk holds; a native build
// of it beside it when there is one (the same base name with ".so", then with "_i386.so"); the
// text unchanged when the disk holds neither.
QString nativeBotLibrary(const QString& modFolder, const QString& libraryText);

// A file of a folder found by its name without regard to letter case: the name as the disk holds
// it, or nothing. An exact match wins.
std::optional<QString> fileNameOnDisk(const QString& folder, const QString& name);
