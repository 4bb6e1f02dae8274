/*
 * Builds the program, parameter text and working folder Play starts from the run values and the
 * option values. launchSettings gathers both into one LaunchSettings; composeLaunch then picks the
 * listen or the dedicated server and joins fixed flag pieces with the user's texts. Each fixed
 * piece carries its own leading and trailing blanks, so the pieces are concatenated with no
 * separators added.
 */
#include "logic/launch/LaunchCommand.h"

#include "logic/settings/CheckState.h"
#include "logic/text/TextHelpers.h"

namespace {
const QLatin1String ConsoleAndMod(" -console -game dod ");
const QLatin1String ListenLanAndPlayerLimit(" +sv_lan 1 +maxplayers ");
const QLatin1String StartMap(" +connect +map ");
const QLatin1String InsecureFlag("-insecure");
const QLatin1String OneBlank(" ");
const QLatin1String DedicatedLan(" +sv_lan ");
const QLatin1String BotLibraryAndPlayerLimit(" +localinfo mm_gamedll Zuravare/dlls/ZORVO_bot.dll +maxplayers ");
const QLatin1String DedicatedServerProgram("hlds.exe");

QString playerLimit(const LaunchSettings& settings)
{
    return trimBlanks(settings.maxPlayers).toString();
}
} // namespace

QString listenServerParameters(const LaunchSettings& settings)
{
    // Unlike the dedicated server, the listen server always passes the additional commands and
    // fixes sv_lan at 1. Example: commands "X", limit " 12 " and map "dod_x" give " -console -game
    // dod X +sv_lan 1 +maxplayers 12 +connect +map dod_x".
    return ConsoleAndMod + settings.additionalCommands + ListenLanAndPlayerLimit + playerLimit(settings) + StartMap +
           settings.startMap;
}

QString dedicatedServerParameters(const LaunchSettings& settings)
{
    // Any state other than Checked adds -insecure, while additional commands are dropped only when
    // the box is exactly Clear, so a third state keeps them.
    const QString insecure = settings.secureServer == CheckState::Checked ? QString() : QString(InsecureFlag);
    const QString additionalCommands =
        settings.additionalCommandsEnabled == CheckState::Clear ? QString() : settings.additionalCommands;
    const QString lan = settings.lan == CheckState::Checked ? QStringLiteral("1") : QStringLiteral("0");
    return ConsoleAndMod + insecure + OneBlank + additionalCommands + DedicatedLan + lan + BotLibraryAndPlayerLimit +
           playerLimit(settings) + StartMap + settings.startMap;
}

LaunchCommand composeLaunch(const LaunchSettings& settings)
{
    // No separator is added before the program name, so gameFolder is expected to end with one
    // already.
    if (settings.dedicatedServer == CheckState::Checked)
        return {settings.gameFolder + DedicatedServerProgram, dedicatedServerParameters(settings), settings.gameFolder};
    return {settings.gameFolder + settings.executableName, listenServerParameters(settings), settings.gameFolder};
}

LaunchSettings launchSettings(const LaunchRun& run, const OptionValues& options)
{
    // The four check box options become their numbers through toInt; the player limit stays text
    // and is trimmed only when the parameters are composed.
    return {
        .gameFolder = run.gameFolder,
        .executableName = run.executableName,
        .additionalCommands = run.additionalCommands,
        .startMap = run.startMap,
        .maxPlayers = options[optionKeyIndex("maxplayers")],
        .dedicatedServer = options[optionKeyIndex("DServer")].toInt(),
        .secureServer = options[optionKeyIndex("Secure")].toInt(),
        .additionalCommandsEnabled = options[optionKeyIndex("XAddCommands")].toInt(),
        .lan = options[optionKeyIndex("Enablelan")].toInt(),
    };
}
