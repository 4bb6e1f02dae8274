#pragma once

#include <QString>
#include <QStringList>

// The option values that go into bot.cfg, named after the controls that hold them: check box
// states as their classic numbers (0 clear, 1 checked, 2 greyed), texts as typed.
struct BotConfigOptions {
    QString cbofall;
    int chkff = 0;
    int chkfootsteps = 0;
    int chkdeathmsg = 0;
    int chkflash = 0;
    int chkautocross = 0;
    int chkteamlimit = 0;
    QString txttimelimit;
    int chkcutscenes = 0;
    int chkclanmode = 0;
    QString txtrespawntime;
    QString txtfraglimit;
    QString txtmaxteamkills;
    int chksecure = 0;
    QString txtpassword;
    int chkdserver = 0;
    QString txtmaxbots;
    QString txtminbots;
    QString cbobloodmode;
    QString txtmaxbodies;
    QString cboghostmode;
    int chkbotsdontshoot = 0;
    int chkobserver = 0;
    int chkrobotmode = 0;
    int chkrank = 0;
    int chkgunmode = 0;
    int chkpistolonly = 0;
    int chkknifeonly = 0;
    int chkgrenadeonly = 0;
    int chkformsquads = 0;
    int chkbotchat = 0;
    int chkfriendlyfiremode = 0;
    QString txtmaxreaction;
    QString txtminreaction;
    QString txtlearnrate;
    QString txtdangerfactor;
    QString txtscorefactor;
    QString txtcyclefreq;
    QString txtthrowgrenade;
};

// The game-server settings and bot options of bot.cfg, in the order the file holds them.
// Texts are written exactly as given. A number field that is empty or not a number counts as
// not above zero, so its line is left out.
QStringList botConfigLines(const BotConfigOptions& options);
