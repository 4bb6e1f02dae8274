/*
 * Maps the option values onto the bot config's named fields by key index. Text fields keep the
 * option's string, check box fields are converted with toInt, and clan play is always Clear.
 * botConfigContent puts the roster lines after the lines generated from those fields.
 */
#include "logic/config/BotConfigContent.h"

#include "logic/settings/CheckState.h"

namespace {
// The option's value as a check box state or as text; see OptionValues.h.
struct OptionReader {
    // Only a reference is held, so the reader must not outlive the values it reads.
    const OptionValues& options;

    // Returns a reference into the option values, so no copy is made.
    const QString& text(std::size_t key) const { return options[key]; }
    // QString::toInt gives 0 for text that is not a number, so such a value reads as state 0.
    int state(std::size_t key) const { return options[key].toInt(); }
};
} // namespace

BotConfigOptions botConfigOptions(const OptionValues& options)
{
    // Built for this call only, so its reference to options stays valid throughout.
    const OptionReader o{options};
    // Designated initializers have to follow the struct's member order, so a field added to
    // BotConfigOptions must be placed here in the same position.
    return {
        .fallDamage = o.text(optionKeyIndex("FallDamages")),
        .friendlyFire = o.state(optionKeyIndex("Friendlyfire")),
        .footsteps = o.state(optionKeyIndex("FootSteps")),
        .deathMessages = o.state(optionKeyIndex("deathmsg")),
        .flashlight = o.state(optionKeyIndex("flashlight")),
        .autoCrosshair = o.state(optionKeyIndex("Autocrosshair")),
        .teamLimit = o.state(optionKeyIndex("limitteams")),
        .timeLimit = o.text(optionKeyIndex("timelimit")),
        .cutScenes = o.state(optionKeyIndex("cutscenes")),
        .clanPlay = CheckState::Clear,
        .respawnTime = o.text(optionKeyIndex("respawntime")),
        .fragLimit = o.text(optionKeyIndex("fraglimit")),
        .maxTeamKills = o.text(optionKeyIndex("maxteamkills")),
        .secureServer = o.state(optionKeyIndex("Secure")),
        .password = o.text(optionKeyIndex("password")),
        .dedicatedServer = o.state(optionKeyIndex("DServer")),
        .maxBots = o.text(optionKeyIndex("maxbot")),
        .minBots = o.text(optionKeyIndex("minbot")),
        .bloodMode = o.text(optionKeyIndex("bloodmode")),
        .maxBodies = o.text(optionKeyIndex("maxbodies")),
        .ghostMode = o.text(optionKeyIndex("ghostmode")),
        .botsDontShoot = o.state(optionKeyIndex("botsdontshoot")),
        .observer = o.state(optionKeyIndex("observer")),
        .robotMode = o.state(optionKeyIndex("robotmode")),
        .rank = o.state(optionKeyIndex("rank")),
        .gunMode = o.state(optionKeyIndex("gunmode")),
        .pistolOnly = o.state(optionKeyIndex("pistolmode")),
        .knifeOnly = o.state(optionKeyIndex("knifemode")),
        .grenadeOnly = o.state(optionKeyIndex("grenademode")),
        .formSquads = o.state(optionKeyIndex("formsquads")),
        .botChat = o.state(optionKeyIndex("botchat")),
        .friendlyFireMode = o.state(optionKeyIndex("FriendlyFireMode")),
        .maxReaction = o.text(optionKeyIndex("maxreaction")),
        .minReaction = o.text(optionKeyIndex("minreaction")),
        .learnRate = o.text(optionKeyIndex("learnrate")),
        .dangerFactor = o.text(optionKeyIndex("dangerfactor")),
        .scoreFactor = o.text(optionKeyIndex("scorefactor")),
        .cycleFrequency = o.text(optionKeyIndex("cyclefreq")),
        .throwGrenade = o.text(optionKeyIndex("throwgrenade")),
    };
}

// The generated config lines come first, followed by the roster lines exactly as they were given.
QStringList botConfigContent(const BotConfigOptions& options, const QStringList& rosterDataLines)
{
    return botConfigLines(options) + rosterDataLines;
}
