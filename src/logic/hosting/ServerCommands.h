#pragma once

#include "logic/launch/LaunchCommand.h"

#include <QString>
#include <QStringList>

#include <optional>

class ProgramRunner;
class QTextStream;

// The program's exit statuses on the command line.
namespace ExitStatus {
inline constexpr int Success = 0;
inline constexpr int Failure = 1; // the work was refused or failed
inline constexpr int UsageError = 2;
} // namespace ExitStatus

// The work the window does from the stored state of a profile, done without a window for a server
// host: writing bot.cfg, showing and starting the launch. Each command reads the settings file
// and the roster files afresh, as a start-up of the window would, and composes what the window
// composes from them. A refusal or failure is one line on the error stream that names the file
// and the reason; it writes nothing, or, where the write itself failed, leaves the old file whole.
class ServerCommands {
public:
    // settingsFile is a composed path; the roster files lie beside it. A missing settings file
    // reads as a first run's settings.
    ServerCommands(const QString& settingsFile, ProgramRunner& runner, QTextStream& out, QTextStream& errors);

    // Writes bot.cfg from the options and the roster, as Apply Config does; prints its path.
    int applyConfig();
    // Writes the default bot.cfg, as Restore Defaults does; prints its path.
    int restoreDefaults();
    // Prints the line that starts what Play starts (see launchLine).
    int printLaunch();
    // Runs what Play starts in the foreground and returns its exit status. A game that crashes, or
    // cannot be started, is one line naming the program and what happened, and status 1.
    int play();

private:
    std::optional<QString> readGameFolder();
    std::optional<QStringList> readList(const QString& path);
    std::optional<LaunchCommand> composeLaunchCommand();
    int writeBotConfig(const QStringList& lines, const QString& gameFolder);
    int fail(const QString& path, const QString& reason);

    QString m_settingsFile;
    ProgramRunner& m_runner;
    QTextStream& m_out;
    QTextStream& m_errors;
};
