/*
 * Returns the fixed default bot.cfg: "#" comment lines, three setting lines and two empty spacer
 * lines, each ended with CR LF later by listFileText.
 */
#include "logic/config/DefaultBotConfig.h"

QStringList defaultBotConfigLines()
{
    return {
        QStringLiteral("# Zuravare config file"),
        QStringLiteral("#This file is executed before the game starts"),
        QStringLiteral("# Reaction delay from 0.6 sec to 1.1 sec"),
        QStringLiteral("min_reaction 60"),
        QStringLiteral("max_reaction 110"),
        QString(),
        QStringLiteral("# Ranks are turned on."),
        QStringLiteral("rank 1"),
        QString(),
        QStringLiteral("#Turn blood off, change bloodmode 0  to bloodmode 2 for more blood"),
        QStringLiteral("bloodmode 0"),
    };
}
