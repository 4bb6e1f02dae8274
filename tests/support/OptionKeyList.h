#pragma once

#include "logic/settings/SettingsKeys.h"

#include <array>

// An option key as the tests know it: its spellings, the object name and kind of its control, the
// default a missing key gives, and the value a first run, without any settings file, starts from.
struct KnownOptionKey {
    const char* readKey;
    const char* writeKey;
    const char* controlName;
    OptionKind kind;
    const char* defaultValue;
    const char* firstRunValue;
};

// Every option key of the settings file, written out here rather than taken from the program's
// own table, so that a key lost from that table, or a changed spelling, control or default,
// shows in the tests: the spelling start-up reads, the spelling the close step writes, the
// control and its kind, the default a missing key gives, and the first run's value (the default
// where the first run has none of its own). In the order start-up reads them.
inline constexpr std::array<KnownOptionKey, 43> OptionKeyList{{
    {"FootSteps", "FootSteps", "chkfootsteps", OptionKind::CheckBox, "1", "1"},
    {"botdefaultskill", "botdefaultskill", "txtbotdefaultskill", OptionKind::Text, "1", "1"},
    {"botskill", "botskill", "txtbotskill", OptionKind::Text, "1", "1"},
    {"maxplayers", "maxplayers", "txtmaxplayers", OptionKind::Text, "1", "16"},
    {"timelimit", "timelimit", "txttimelimit", OptionKind::Text, "1", "30"},
    {"limitteams", "limitteams", "chkteamlimit", OptionKind::CheckBox, "1", "1"},
    {"fraglimit", "fraglimit", "txtfraglimit", OptionKind::Text, "1", "0"},
    {"maxteamkills", "maxteamkills", "txtmaxteamkills", OptionKind::Text, "1", "0"},
    {"respawntime", "respawntime", "txtrespawntime", OptionKind::Text, "1", "1"},
    {"FallDamages", "FallDamages", "cbofall", OptionKind::Choice, "1", "Normal"},
    {"Friendlyfire", "Friendlyfire", "chkff", OptionKind::CheckBox, "0", "0"},
    {"flashlight", "flashlight", "chkflash", OptionKind::CheckBox, "1", "1"},
    {"Autocrosshair", "Autocrosshair", "chkautocross", OptionKind::CheckBox, "1", "1"},
    {"cutscenes", "cutscenes", "chkcutscenes", OptionKind::CheckBox, "1", "1"},
    {"bloodmode", "bloodmode", "cbobloodmode", OptionKind::Choice, "1", "0"},
    {"maxbodies", "maxbodies", "txtmaxbodies", OptionKind::Text, "1", "1"},
    {"ghostmode", "ghostmode", "cboghostmode", OptionKind::Choice, "1", "0"},
    {"botsdontshoot", "botsdontshoot", "chkbotsdontshoot", OptionKind::CheckBox, "1", "0"},
    {"observer", "observer", "chkobserver", OptionKind::CheckBox, "1", "0"},
    {"robotmode", "robotmode", "chkrobotmode", OptionKind::CheckBox, "1", "0"},
    {"rank", "rank", "chkrank", OptionKind::CheckBox, "1", "1"},
    {"gunmode", "gunmode", "chkgunmode", OptionKind::CheckBox, "1", "0"},
    {"pistolmode", "pistolmode", "chkpistolonly", OptionKind::CheckBox, "1", "0"},
    {"knifemode", "knifemode", "chkknifeonly", OptionKind::CheckBox, "1", "0"},
    {"grenademode", "grenademode", "chkgrenadeonly", OptionKind::CheckBox, "1", "0"},
    {"formsquads", "formsquads", "chkformsquads", OptionKind::CheckBox, "1", "1"},
    {"botchat", "botchat", "chkbotchat", OptionKind::CheckBox, "1", "1"},
    {"learnrate", "learnrate", "txtlearnrate", OptionKind::Text, "1", "1"},
    {"dangerfactor", "dangerfactor", "txtdangerfactor", OptionKind::Text, "1", "1"},
    {"scorefactor", "scorefactor", "txtscorefactor", OptionKind::Text, "1", "1"},
    {"cyclefreq", "cyclefreq", "txtcyclefreq", OptionKind::Text, "1", "0.1"},
    {"throwgrenade", "throwgrenade", "txtthrowgrenade", OptionKind::Text, "1", "1"},
    {"maxreaction", "maxreaction", "txtmaxreaction", OptionKind::Text, "1", "110"},
    {"minreaction", "minreaction", "txtminreaction", OptionKind::Text, "1", "60"},
    {"deathmsg", "deathmsg", "chkdeathmsg", OptionKind::CheckBox, "1", "1"},
    {"FriendlyFireMode", "friendlyfiremode", "chkfriendlyfiremode", OptionKind::CheckBox, "1", "1"},
    {"DServer", "Dserver", "chkdserver", OptionKind::CheckBox, "0", "0"},
    {"XAddCommands", "XAddCommands", "chkaddcommand", OptionKind::CheckBox, "0", "0"},
    {"Secure", "Secure", "chksecure", OptionKind::CheckBox, "0", "0"},
    {"Enablelan", "Enablelan", "chklan", OptionKind::CheckBox, "1", "1"},
    {"password", "password", "txtpassword", OptionKind::Text, "", ""},
    {"maxbot", "maxbot", "txtmaxbots", OptionKind::Text, "", ""},
    {"minbot", "minbot", "txtminbots", OptionKind::Text, "", ""},
}};
