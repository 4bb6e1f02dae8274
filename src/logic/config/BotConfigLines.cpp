/*
 * Builds the ordered option lines of bot.cfg from a BotConfigOptions. A small LineList collects
 * "key value" texts; each key is written in one of four ways: unconditionally, only when a
 * condition holds, only when its box is checked (then as 1), or only when its text reads through
 * classicValue as a number above zero. The order of the calls below is the order of the file's
 * lines.
 */
#include "logic/config/BotConfigLines.h"

#include "logic/settings/CheckState.h"
#include "logic/text/ClassicNumber.h"

namespace {
// Used for the cut-scene lines, whose value goes into the file as "1" with its quotes.
QString quoted(const QString& value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// Any text that classicValue reads as zero or below drops its line.
bool isAboveZero(const QString& text)
{
    return classicValue(text) > 0;
}

class LineList {
public:
    // Each key carries its own trailing space, so key and value are joined directly: "mp_timelimit
    // " + "30" gives "mp_timelimit 30".
    void always(const char* key, const QString& value) { m_lines.append(QLatin1String(key) + value); }
    void always(const char* key, int state) { always(key, QString::number(state)); }

    void when(bool condition, const char* key, const QString& value)
    {
        if (condition)
            always(key, value);
    }

    // A bot option that is written only when its box is checked, and then always as 1.
    void whenChecked(const char* key, int state) { when(state == CheckState::Checked, key, QStringLiteral("1")); }

    void whenAboveZero(const char* key, const QString& value) { when(isAboveZero(value), key, value); }

    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
};
} // namespace

QStringList botConfigLines(const BotConfigOptions& options)
{
    LineList file;
    // Only the exact text "Realistic" gives 1; any other text, whether empty or in another letter
    // case, gives 0.
    file.always("mp_falldamage ", options.fallDamage == QLatin1String("Realistic") ? 1 : 0);
    file.always("mp_friendlyfire ", options.friendlyFire);
    file.always("mp_footsteps ", options.footsteps);
    file.always("mp_deathmsg ", options.deathMessages);
    file.always("mp_flashlight ", options.flashlight);
    file.always("mp_autocrosshair ", options.autoCrosshair);
    file.always("mp_teamlimit ", options.teamLimit);
    file.always("mp_timelimit ", options.timeLimit);

    const bool cutScenes = options.cutScenes == CheckState::Checked;
    file.when(cutScenes, "cl_cutscenes ", quoted(QStringLiteral("1")));
    file.when(cutScenes, "mp_clan_showcutscenes ", quoted(QStringLiteral("1")));

    const bool clanMatch = options.clanPlay == CheckState::Checked;
    // The value is part of the key here, so the empty value yields the line "mp_clan_match 1".
    file.when(clanMatch, "mp_clan_match 1", QString());
    file.when(clanMatch, "mp_clan_respawntime ", options.respawnTime);

    file.whenAboveZero("mp_fraglimit ", options.fragLimit);
    file.whenAboveZero("mp_tkpenalty ", options.maxTeamKills);
    // This option tests for not Clear, unlike the Checked tests around it, so any other state
    // writes the password line, even when the password is empty.
    file.when(options.secureServer != CheckState::Clear, "select_password ", options.password);

    const bool dedicatedServer = options.dedicatedServer == CheckState::Checked;
    // The bot counts are written as typed, even when empty, but only for a dedicated server.
    file.when(dedicatedServer, "max_bots ", options.maxBots);
    file.when(dedicatedServer, "min_bots ", options.minBots);

    file.whenAboveZero("bloodmode ", options.bloodMode);
    file.whenAboveZero("maxbodies ", options.maxBodies);
    file.whenAboveZero("ghostmode ", options.ghostMode);

    file.whenChecked("botdontshoot ", options.botsDontShoot);
    file.whenChecked("observer ", options.observer);
    file.whenChecked("robotmode ", options.robotMode);
    file.whenChecked("rank ", options.rank);
    file.whenChecked("gunmode ", options.gunMode);
    file.whenChecked("pistolonly ", options.pistolOnly);
    file.whenChecked("knifeonly ", options.knifeOnly);
    file.whenChecked("grenadeonly ", options.grenadeOnly);
    file.whenChecked("formsquad ", options.formSquads);
    file.whenChecked("botchat ", options.botChat);
    file.whenChecked("friendlyfiremode ", options.friendlyFireMode);

    // These seven lines are written whatever their texts hold; an empty text gives the key with
    // only its trailing space.
    file.always("max_reaction ", options.maxReaction);
    file.always("min_reaction ", options.minReaction);
    file.always("learnrate ", options.learnRate);
    file.always("dangerfactor ", options.dangerFactor);
    file.always("scorefactor ", options.scoreFactor);
    file.always("cyclefreq ", options.cycleFrequency);
    file.always("throw_grenade ", options.throwGrenade);
    return file.lines();
}
