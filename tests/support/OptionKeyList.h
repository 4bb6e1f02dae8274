#pragma once

#include "settings/SettingsKeys.h"

#include <array>

// Every option key of the settings file, written out here rather than taken from the program's
// own table, so that a key lost from that table, or a changed spelling, control or default,
// shows in the tests: the spelling start-up reads, the spelling the close step writes, the
// control and its kind, and the default a missing key gives. In the order start-up reads them.
inline constexpr std::array<ControlKey, 43> OptionKeyList{{
    {"FootSteps", "FootSteps", "chkfootsteps", ControlKind::CheckBox, "1"},
    {"botdefaultskill", "botdefaultskill", "txtbotdefaultskill", ControlKind::TextBox, "1"},
    {"botskill", "botskill", "txtbotskill", ControlKind::TextBox, "1"},
    {"maxplayers", "maxplayers", "txtmaxplayers", ControlKind::TextBox, "1"},
    {"timelimit", "timelimit", "txttimelimit", ControlKind::TextBox, "1"},
    {"limitteams", "limitteams", "chkteamlimit", ControlKind::CheckBox, "1"},
    {"fraglimit", "fraglimit", "txtfraglimit", ControlKind::TextBox, "1"},
    {"maxteamkills", "maxteamkills", "txtmaxteamkills", ControlKind::TextBox, "1"},
    {"respawntime", "respawntime", "txtrespawntime", ControlKind::TextBox, "1"},
    {"FallDamages", "FallDamages", "cbofall", ControlKind::ComboBox, "1"},
    {"Friendlyfire", "Friendlyfire", "chkff", ControlKind::CheckBox, "0"},
    {"flashlight", "flashlight", "chkflash", ControlKind::CheckBox, "1"},
    {"Autocrosshair", "Autocrosshair", "chkautocross", ControlKind::CheckBox, "1"},
    {"cutscenes", "cutscenes", "chkcutscenes", ControlKind::CheckBox, "1"},
    {"bloodmode", "bloodmode", "cbobloodmode", ControlKind::ComboBox, "1"},
    {"maxbodies", "maxbodies", "txtmaxbodies", ControlKind::TextBox, "1"},
    {"ghostmode", "ghostmode", "cboghostmode", ControlKind::ComboBox, "1"},
    {"botsdontshoot", "botsdontshoot", "chkbotsdontshoot", ControlKind::CheckBox, "1"},
    {"observer", "observer", "chkobserver", ControlKind::CheckBox, "1"},
    {"robotmode", "robotmode", "chkrobotmode", ControlKind::CheckBox, "1"},
    {"rank", "rank", "chkrank", ControlKind::CheckBox, "1"},
    {"gunmode", "gunmode", "chkgunmode", ControlKind::CheckBox, "1"},
    {"pistolmode", "pistolmode", "chkpistolonly", ControlKind::CheckBox, "1"},
    {"knifemode", "knifemode", "chkknifeonly", ControlKind::CheckBox, "1"},
    {"grenademode", "grenademode", "chkgrenadeonly", ControlKind::CheckBox, "1"},
    {"formsquads", "formsquads", "chkformsquads", ControlKind::CheckBox, "1"},
    {"botchat", "botchat", "chkbotchat", ControlKind::CheckBox, "1"},
    {"learnrate", "learnrate", "txtlearnrate", ControlKind::TextBox, "1"},
    {"dangerfactor", "dangerfactor", "txtdangerfactor", ControlKind::TextBox, "1"},
    {"scorefactor", "scorefactor", "txtscorefactor", ControlKind::TextBox, "1"},
    {"cyclefreq", "cyclefreq", "txtcyclefreq", ControlKind::TextBox, "1"},
    {"throwgrenade", "throwgrenade", "txtthrowgrenade", ControlKind::TextBox, "1"},
    {"maxreaction", "maxreaction", "txtmaxreaction", ControlKind::TextBox, "1"},
    {"minreaction", "minreaction", "txtminreaction", ControlKind::TextBox, "1"},
    {"deathmsg", "deathmsg", "chkdeathmsg", ControlKind::CheckBox, "1"},
    {"FriendlyFireMode", "friendlyfiremode", "chkfriendlyfiremode", ControlKind::CheckBox, "1"},
    {"DServer", "Dserver", "chkdserver", ControlKind::CheckBox, "0"},
    {"XAddCommands", "XAddCommands", "chkaddcommand", ControlKind::CheckBox, "0"},
    {"Secure", "Secure", "chksecure", ControlKind::CheckBox, "0"},
    {"Enablelan", "Enablelan", "chklan", ControlKind::CheckBox, "1"},
    {"password", "password", "txtpassword", ControlKind::TextBox, ""},
    {"maxbot", "maxbot", "txtmaxbots", ControlKind::TextBox, ""},
    {"minbot", "minbot", "txtminbots", ControlKind::TextBox, ""},
}};
