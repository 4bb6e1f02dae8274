#pragma once

#include "logic/config/BotConfigLines.h"
#include "logic/settings/OptionValues.h"

#include <QStringList>

// The options bot.cfg is written from, taken from the option values. Clan play is no stored
// option: it is clear, as every run of the window starts with it.
BotConfigOptions botConfigOptions(const OptionValues& options);

// The whole of bot.cfg as Apply Config writes it: the option lines, then the roster's data lines.
QStringList botConfigContent(const BotConfigOptions& options, const QStringList& rosterDataLines);
