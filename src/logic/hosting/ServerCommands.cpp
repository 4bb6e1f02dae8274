/*
 * Does the window's Apply Config, Restore Defaults and Play work from the command line. Each
 * public command starts with readGameFolder, which checks the settings file and the game folder,
 * then reads what else it needs and returns one exit status. Every refusal goes through fail,
 * which prints "path: reason" on the error stream and returns Failure. applyConfig and
 * restoreDefaults end in writeBotConfig. printLaunch and play share composeLaunchCommand and
 * differ only in printing the line or running it through the ProgramRunner.
 */
#include "logic/hosting/ServerCommands.h"

#include "logic/config/BotConfigContent.h"
#include "logic/config/BotConfigFile.h"
#include "logic/config/DefaultBotConfig.h"
#include "logic/files/FileSystemPath.h"
#include "logic/files/FolderFiles.h"
#include "logic/files/ListFile.h"
#include "logic/files/TextFile.h"
#include "logic/launch/LaunchLine.h"
#include "logic/launch/ProgramRunner.h"
#include "logic/launch/StartMap.h"
#include "logic/profile/ProfileFiles.h"
#include "logic/settings/SettingsSnapshot.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {
// Reported against the composed program's path when launchLine finds nothing that can be run.
const QString CouldNotStart =
    QStringLiteral("Could not start: the game folder holds no such program that can be run, and none of its native "
                   "counterparts");
} // namespace

ServerCommands::ServerCommands(const QString& settingsFile, ProgramRunner& runner, QTextStream& out,
                               QTextStream& errors)
    : m_settingsFile(settingsFile), m_runner(runner), m_out(out), m_errors(errors)
{
}

int ServerCommands::applyConfig()
{
    // The game folder is checked first, so a bad settings file or game folder is reported before
    // any roster file is read.
    const std::optional<QString> gameFolder = readGameFolder();
    if (!gameFolder)
        return ExitStatus::Failure;
    const QString namesFile = rosterNamesFile(m_settingsFile);
    const std::optional<QStringList> names = readList(namesFile);
    if (!names)
        return ExitStatus::Failure;
    // An empty names roster is refused before the data file is read, so nothing is written.
    if (names->isEmpty())
        return fail(systemPath(namesFile), QStringLiteral("You have not selected any bots."));
    const std::optional<QStringList> dataLines = readList(rosterDataFile(m_settingsFile));
    if (!dataLines)
        return ExitStatus::Failure;

    const SettingsSnapshot settings(m_settingsFile);
    // Stored settings, filled in with this profile's defaults, become the option lines, which are
    // followed by the roster's data lines.
    const OptionValues options = storedOptionValues(settings, optionDefaultsFor(m_settingsFile));
    return writeBotConfig(botConfigContent(botConfigOptions(options), *dataLines), *gameFolder);
}

int ServerCommands::restoreDefaults()
{
    const std::optional<QString> gameFolder = readGameFolder();
    if (!gameFolder)
        return ExitStatus::Failure;
    return writeBotConfig(defaultBotConfigLines(), *gameFolder);
}

int ServerCommands::printLaunch()
{
    const std::optional<LaunchCommand> command = composeLaunchCommand();
    if (!command)
        return ExitStatus::Failure;
    const std::optional<QString> line = launchLine(*command);
    if (!line)
        return fail(systemPath(command->program), CouldNotStart);
    // The launch line is printed alone on the output stream.
    m_out << *line << '\n';
    return ExitStatus::Success;
}

int ServerCommands::play()
{
    const std::optional<LaunchCommand> command = composeLaunchCommand();
    if (!command)
        return ExitStatus::Failure;
    const ForegroundRun run = m_runner.runInForeground(command->program, command->parameters, command->workingFolder);
    // Without an exit status, the run's own failure text is reported against the program it names.
    if (!run.exitStatus)
        return fail(systemPath(run.program), run.failure);
    return *run.exitStatus;
}

// The game folder the settings name, when it holds the game: its maps folder is there, which is
// the window's own check at start-up.
std::optional<QString> ServerCommands::readGameFolder()
{
    const FileRead settingsFile = readFileBytes(m_settingsFile);
    if (settingsFile.failure) {
        // The system's reason is followed by where to set the game folder.
        fail(settingsFile.failure->path,
             settingsFile.failure->reason +
                 QStringLiteral(": open the window with --settings naming this file, and set the game folder "
                                "(Options, Set Paths)"));
        return std::nullopt;
    }
    // Read from the settings file by path rather than from a snapshot; a missing key counts as
    // empty.
    const QString gameFolder = findSetting(ApplicationKeys::GameFolder, m_settingsFile).value_or(QString());
    if (gameFolder.isEmpty()) {
        fail(systemPath(m_settingsFile),
             QStringLiteral("no game folder is set (AppPath): set it in the window (Options, Set Paths)"));
        return std::nullopt;
    }
    // The stored folder is appended to directly, as composed paths are: "C:\Games\HL\" gives
    // "C:\Games\HL\dod\maps\".
    if (!QFileInfo(toFileSystemPath(gameFolder + QLatin1String("dod\\maps\\"))).isDir()) {
        fail(systemPath(gameFolder), QStringLiteral("not a game folder: it holds no ") +
                                         QDir::toNativeSeparators(QStringLiteral("dod/maps")) +
                                         QStringLiteral(" folder"));
        return std::nullopt;
    }
    return gameFolder;
}

std::optional<QStringList> ServerCommands::readList(const QString& path)
{
    const FileRead file = readFileBytes(path);
    if (file.failure) {
        fail(file.failure->path, file.failure->reason);
        return std::nullopt;
    }
    // The bytes are read as Latin-1 and split into comma-delimited fields, so each line, or each
    // comma-separated part of one, is one entry.
    return readListFields(textFromFileBytes(file.bytes));
}

// What Play composes in a window started on the profile: the start map is the stored one, or the
// first of the map cycle file, or of the installed maps, as the window finds them.
std::optional<LaunchCommand> ServerCommands::composeLaunchCommand()
{
    const std::optional<QString> gameFolder = readGameFolder();
    if (!gameFolder)
        return std::nullopt;
    const SettingsSnapshot settings(m_settingsFile);
    const QString dataFolder = *gameFolder + QLatin1String("dod\\");
    const FileRead cycleFile = readFileBytes(dataFolder + QLatin1String("mapcycle.txt"));
    // A map cycle that cannot be read counts as an empty cycle, and a missing maps folder as no
    // maps, rather than as failures.
    const QStringList cycle = cycleFile.failure ? QStringList() : readListFields(textFromFileBytes(cycleFile.bytes));
    const QStringList installedMaps =
        filesInFolder(dataFolder + QLatin1String("maps\\"), QStringLiteral("*.bsp")).value_or(QStringList());

    // The executable name and extra commands come from the snapshot; startMapForLaunch picks the
    // start map from the stored value, the cycle and the installed maps.
    const LaunchRun run{
        .gameFolder = *gameFolder,
        .executableName = readSetting(ApplicationKeys::ExecutableAtStartup, settings),
        .additionalCommands = readSetting(ApplicationKeys::AdditionalCommands, settings),
        .startMap =
            startMapForLaunch(findSetting(ApplicationKeys::StartMapAtLaunch, m_settingsFile), cycle, installedMaps),
    };
    const OptionValues options = storedOptionValues(settings, optionDefaultsFor(m_settingsFile));
    return composeLaunch(launchSettings(run, options));
}

// bot.cfg is replaced whole or not at all: a failed write leaves the old file as it was, so the
// server keeps the configuration it had.
int ServerCommands::writeBotConfig(const QStringList& lines, const QString& gameFolder)
{
    const QString path = BotConfigFile::path(gameFolder);
    // The lines become CR LF text, then Latin-1 bytes, then go into one atomic write.
    if (const std::optional<FileFailure> failure = writeFileAtomically(path, fileBytesFromText(listFileText(lines))))
        return fail(failure->path, failure->reason);
    // On success the full path of the written file is the command's only output.
    m_out << systemPath(path) << '\n';
    return ExitStatus::Success;
}

int ServerCommands::fail(const QString& path, const QString& reason)
{
    m_errors << path << ": " << reason << '\n';
    return ExitStatus::Failure;
}
