#pragma once

#include <QString>
#include <QStringList>

// The option values that go into bot.cfg: check box states as their classic numbers (see
// CheckState.h), texts as typed.
struct BotConfigOptions {
    QString fallDamage;
    int friendlyFire = 0;
    int footsteps = 0;
    int deathMessages = 0;
    int flashlight = 0;
    int autoCrosshair = 0;
    int teamLimit = 0;
    QString timeLimit;
    int cutScenes = 0;
    int clanPlay = 0;
    QString respawnTime;
    QString fragLimit;
    QString maxTeamKills;
    int secureServer = 0;
    QString password;
    int dedicatedServer = 0;
    QString maxBots;
    QString minBots;
    QString bloodMode;
    QString maxBodies;
    QString ghostMode;
    int botsDontShoot = 0;
    int observer = 0;
    int robotMode = 0;
    int rank = 0;
    int gunMode = 0;
    int pistolOnly = 0;
    int knifeOnly = 0;
    int grenadeOnly = 0;
    int formSquads = 0;
    int botChat = 0;
    int friendlyFireMode = 0;
    QString maxReaction;
    QString minReaction;
    QString learnRate;
    QString dangerFactor;
    QString scoreFactor;
    QString cycleFrequency;
    QString throwGrenade;
};

// The game-server settings and bot options of bot.cfg, in the order the file holds them.
// Texts are written exactly as given. A number field that is empty or not a number counts as
// not above zero, so its line is left out.
QStringList botConfigLines(const BotConfigOptions& options);
