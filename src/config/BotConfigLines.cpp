/*
 * Builds the bot.cfg lines from a BotConfigOptions in a fixed order. LineList collects key and
 * value strings. Each option is added always, only under a condition, only when its box is
 * checked, or only when its text reads as a number above zero. Every key carries its trailing
 * space, so the value text is joined straight on.
 */
#include "config/BotConfigLines.h"

#include "platform/ClassicNumber.h"

namespace {
// The classic check box numbers; greyed, 2, is neither, so whenChecked leaves it out while the "!=
// Clear" test for chksecure keeps it.
constexpr int Checked = 1;
constexpr int Clear = 0;

QString quoted(const QString& value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

bool isAboveZero(const QString& text)
{
    return classicValue(text) > 0;
}

class LineList {
public:
    void always(const char* key, const QString& value) { m_lines.append(QLatin1String(key) + value); }
    void always(const char* key, int state) { always(key, QString::number(state)); }

    void when(bool condition, const char* key, const QString& value)
    {
        if (condition)
            always(key, value);
    }

    // A bot option that is written only when its box is checked, and then always as 1.
    void whenChecked(const char* key, int state) { when(state == Checked, key, QStringLiteral("1")); }

    void whenAboveZero(const char* key, const QString& value) { when(isAboveZero(value), key, value); }

    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
};
} // namespace

QStringList botConfigLines(const BotConfigOptions& options)
{
    LineList file;
    // Only the exact text "Realistic" gives 1; any other fall-damage choice, empty included, gives
    // 0.
    file.always("mp_falldamage ", options.cbofall == QLatin1String("Realistic") ? 1 : 0);
    // Check box numbers are written as they are, so a greyed box gives "mp_friendlyfire 2".
    file.always("mp_friendlyfire ", options.chkff);
    file.always("mp_footsteps ", options.chkfootsteps);
    file.always("mp_deathmsg ", options.chkdeathmsg);
    file.always("mp_flashlight ", options.chkflash);
    file.always("mp_autocrosshair ", options.chkautocross);
    file.always("mp_teamlimit ", options.chkteamlimit);
    file.always("mp_timelimit ", options.txttimelimit);

    const bool cutScenes = options.chkcutscenes == Checked;
    file.when(cutScenes, "cl_cutscenes ", quoted(QStringLiteral("1")));
    file.when(cutScenes, "mp_clan_showcutscenes ", quoted(QStringLiteral("1")));

    const bool clanMatch = options.chkclanmode == Checked;
    // The whole line is in the key here, so the value is empty and the line reads "mp_clan_match
    // 1".
    file.when(clanMatch, "mp_clan_match 1", QString());
    file.when(clanMatch, "mp_clan_respawntime ", options.txtrespawntime);

    // For example, a frag limit of "20" gives "mp_fraglimit 20", while "0" or "" gives no line.
    file.whenAboveZero("mp_fraglimit ", options.txtfraglimit);
    file.whenAboveZero("mp_tkpenalty ", options.txtmaxteamkills);
    // A greyed box (2) counts as set here too, so the password line is written for states 1 and 2.
    file.when(options.chksecure != Clear, "select_password ", options.txtpassword);

    const bool dedicatedServer = options.chkdserver == Checked;
    file.when(dedicatedServer, "max_bots ", options.txtmaxbots);
    file.when(dedicatedServer, "min_bots ", options.txtminbots);

    file.whenAboveZero("bloodmode ", options.cbobloodmode);
    file.whenAboveZero("maxbodies ", options.txtmaxbodies);
    file.whenAboveZero("ghostmode ", options.cboghostmode);

    file.whenChecked("botdontshoot ", options.chkbotsdontshoot);
    file.whenChecked("observer ", options.chkobserver);
    file.whenChecked("robotmode ", options.chkrobotmode);
    file.whenChecked("rank ", options.chkrank);
    file.whenChecked("gunmode ", options.chkgunmode);
    file.whenChecked("pistolonly ", options.chkpistolonly);
    file.whenChecked("knifeonly ", options.chkknifeonly);
    file.whenChecked("grenadeonly ", options.chkgrenadeonly);
    file.whenChecked("formsquad ", options.chkformsquads);
    file.whenChecked("botchat ", options.chkbotchat);
    file.whenChecked("friendlyfiremode ", options.chkfriendlyfiremode);

    file.always("max_reaction ", options.txtmaxreaction);
    file.always("min_reaction ", options.txtminreaction);
    file.always("learnrate ", options.txtlearnrate);
    file.always("dangerfactor ", options.txtdangerfactor);
    file.always("scorefactor ", options.txtscorefactor);
    file.always("cyclefreq ", options.txtcyclefreq);
    file.always("throw_grenade ", options.txtthrowgrenade);
    return file.lines();
}
