/*
 * Holds the fixed table of 43 settings rows and hands it out through controlKeys. Each row gives
 * two key names, which differ only in letter case for FriendlyFireMode and DServer, a control
 * name, a ControlKind and a text value. The kinds are CheckBox, TextBox and ComboBox. The last
 * column is "1" in 36 rows, "0" in four (Friendlyfire, DServer, XAddCommands, Secure) and empty
 * for password, maxbot and minbot.
 */
#include "settings/SettingsKeys.h"

#include <array>

namespace {
using K = ControlKind;
// The array size must match the rows written out: a row beyond 43 fails to compile, while fewer
// rows leave value-initialized entries at the end that callers would also receive. Adding a row
// means raising the count.
constexpr std::array<ControlKey, 43> Keys{{
    {"FootSteps", "FootSteps", "chkfootsteps", K::CheckBox, "1"},
    {"botdefaultskill", "botdefaultskill", "txtbotdefaultskill", K::TextBox, "1"},
    {"botskill", "botskill", "txtbotskill", K::TextBox, "1"},
    {"maxplayers", "maxplayers", "txtmaxplayers", K::TextBox, "1"},
    {"timelimit", "timelimit", "txttimelimit", K::TextBox, "1"},
    {"limitteams", "limitteams", "chkteamlimit", K::CheckBox, "1"},
    {"fraglimit", "fraglimit", "txtfraglimit", K::TextBox, "1"},
    {"maxteamkills", "maxteamkills", "txtmaxteamkills", K::TextBox, "1"},
    {"respawntime", "respawntime", "txtrespawntime", K::TextBox, "1"},
    {"FallDamages", "FallDamages", "cbofall", K::ComboBox, "1"},
    {"Friendlyfire", "Friendlyfire", "chkff", K::CheckBox, "0"},
    {"flashlight", "flashlight", "chkflash", K::CheckBox, "1"},
    {"Autocrosshair", "Autocrosshair", "chkautocross", K::CheckBox, "1"},
    {"cutscenes", "cutscenes", "chkcutscenes", K::CheckBox, "1"},
    {"bloodmode", "bloodmode", "cbobloodmode", K::ComboBox, "1"},
    {"maxbodies", "maxbodies", "txtmaxbodies", K::TextBox, "1"},
    {"ghostmode", "ghostmode", "cboghostmode", K::ComboBox, "1"},
    {"botsdontshoot", "botsdontshoot", "chkbotsdontshoot", K::CheckBox, "1"},
    {"observer", "observer", "chkobserver", K::CheckBox, "1"},
    {"robotmode", "robotmode", "chkrobotmode", K::CheckBox, "1"},
    {"rank", "rank", "chkrank", K::CheckBox, "1"},
    {"gunmode", "gunmode", "chkgunmode", K::CheckBox, "1"},
    {"pistolmode", "pistolmode", "chkpistolonly", K::CheckBox, "1"},
    {"knifemode", "knifemode", "chkknifeonly", K::CheckBox, "1"},
    {"grenademode", "grenademode", "chkgrenadeonly", K::CheckBox, "1"},
    {"formsquads", "formsquads", "chkformsquads", K::CheckBox, "1"},
    {"botchat", "botchat", "chkbotchat", K::CheckBox, "1"},
    {"learnrate", "learnrate", "txtlearnrate", K::TextBox, "1"},
    {"dangerfactor", "dangerfactor", "txtdangerfactor", K::TextBox, "1"},
    {"scorefactor", "scorefactor", "txtscorefactor", K::TextBox, "1"},
    {"cyclefreq", "cyclefreq", "txtcyclefreq", K::TextBox, "1"},
    {"throwgrenade", "throwgrenade", "txtthrowgrenade", K::TextBox, "1"},
    {"maxreaction", "maxreaction", "txtmaxreaction", K::TextBox, "1"},
    {"minreaction", "minreaction", "txtminreaction", K::TextBox, "1"},
    {"deathmsg", "deathmsg", "chkdeathmsg", K::CheckBox, "1"},
    {"FriendlyFireMode", "friendlyfiremode", "chkfriendlyfiremode", K::CheckBox, "1"},
    {"DServer", "Dserver", "chkdserver", K::CheckBox, "0"},
    {"XAddCommands", "XAddCommands", "chkaddcommand", K::CheckBox, "0"},
    {"Secure", "Secure", "chksecure", K::CheckBox, "0"},
    {"Enablelan", "Enablelan", "chklan", K::CheckBox, "1"},
    {"password", "password", "txtpassword", K::TextBox, ""},
    {"maxbot", "maxbot", "txtmaxbots", K::TextBox, ""},
    {"minbot", "minbot", "txtminbots", K::TextBox, ""},
}};
} // namespace

// The span views the namespace-scope array, so it stays valid for the whole program and gives the
// rows in table order.
std::span<const ControlKey> controlKeys()
{
    return Keys;
}
