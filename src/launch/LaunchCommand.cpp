/*
 * Turns a launch settings snapshot into a program, a parameter string and a working folder. The
 * dedicated server check box chooses between two parameter layouts. Both layouts trim the player
 * count and end with the start map.
 */
#include "launch/LaunchCommand.h"

namespace {
// Check box state numbers; a state other than these two counts as not Checked for secure and LAN,
// and as not Clear for the additional commands.
constexpr int Clear = 0;
constexpr int Checked = 1;

const QLatin1String ConsoleAndMod(" -console -game dod ");
const QLatin1String ListenLanAndPlayerLimit(" +sv_lan 1 +maxplayers ");
const QLatin1String StartMap(" +connect +map ");
const QLatin1String InsecureFlag("-insecure");
const QLatin1String OneBlank(" ");
const QLatin1String DedicatedLan(" +sv_lan ");
const QLatin1String BotLibraryAndPlayerLimit(" +localinfo mm_gamedll Zuravare/dlls/ZORVO_bot.dll +maxplayers ");
const QLatin1String DedicatedServerProgram("hlds.exe");

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Only spaces and tabs are trimmed, so "  16\t" becomes "16".
QString withoutOuterBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isBlank(text[first]))
        ++first;
    while (end > first && isBlank(text[end - 1]))
        --end;
    return text.mid(first, end - first);
}
} // namespace

QString listenServerParameters(const LaunchSettings& settings)
{
    // The listen server always includes the additional commands, whatever the check box says. For
    // example, "-x", " 16" and "anzio" give " -console -game dod -x +sv_lan 1 +maxplayers 16
    // +connect +map anzio".
    return ConsoleAndMod + settings.additionalCommands + ListenLanAndPlayerLimit +
           withoutOuterBlanks(settings.txtmaxplayers) + StartMap + settings.startMap;
}

QString dedicatedServerParameters(const LaunchSettings& settings)
{
    const QString insecure = settings.chksecure == Checked ? QString() : QString(InsecureFlag);
    const QString additionalCommands = settings.chkaddcommand == Clear ? QString() : settings.additionalCommands;
    const QString lan = settings.chklan == Checked ? QStringLiteral("1") : QStringLiteral("0");
    // With secure checked, additional commands cleared and LAN checked, this begins " -console
    // -game dod  +sv_lan 1" before the bot library part.
    return ConsoleAndMod + insecure + OneBlank + additionalCommands + DedicatedLan + lan + BotLibraryAndPlayerLimit +
           withoutOuterBlanks(settings.txtmaxplayers) + StartMap + settings.startMap;
}

LaunchCommand composeLaunch(const LaunchSettings& settings)
{
    // The game folder and the program name are joined without a separator, and the game folder
    // also serves as the working folder.
    if (settings.chkdserver == Checked)
        return {settings.gameFolder + DedicatedServerProgram, dedicatedServerParameters(settings), settings.gameFolder};
    return {settings.gameFolder + settings.executableName, listenServerParameters(settings), settings.gameFolder};
}
