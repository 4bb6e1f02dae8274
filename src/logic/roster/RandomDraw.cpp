/*
 * Draws a random bot's team, class, skill and name positions, keeps only the usable names of a
 * pool, and turns a drawn bot into a roster entry. drawBot needs only the pool sizes, and
 * drawnEntry later takes the position from the chosen team's pool.
 */
#include "logic/roster/RandomDraw.h"

#include "logic/random/RandomSource.h"
#include "logic/text/ClassicNumber.h"
#include "logic/text/TextHelpers.h"

#include <cmath>

namespace {
int nearestOf(RandomSource& random, float scale)
{
    // Rounding favours the middle values. With scale 2, r up to 0.25 gives 0, r from 0.75 gives 2,
    // and r in between gives 1.
    return static_cast<int>(nearestWhole(scale * random.nextUniform()));
}

int positionIn(RandomSource& random, int poolSize)
{
    // Because r is below 1, flooring keeps the position below poolSize. A pool size of 0 gives 0.
    return static_cast<int>(std::floor(static_cast<double>(poolSize) * random.nextUniform()));
}
} // namespace

DrawnBot drawBot(RandomSource& random, int alliedPoolSize, int axisPoolSize)
{
    DrawnBot bot;
    int team = nearestOf(random, 2.0f);
    bot.classNumber = nearestOf(random, 5.0f);
    bot.skill = nearestOf(random, 8.0f);
    // Both pool positions are drawn whatever the team, so each bot uses five numbers before any
    // team redraw.
    const int alliedPosition = positionIn(random, alliedPoolSize);
    const int axisPosition = positionIn(random, axisPoolSize);
    // Only a team of 0 is redrawn, at most twice. Each draw is 0 with odds 1/4, so 1/64 of bots
    // end up Allies through the fallback.
    for (int redraw = 0; team == 0 && redraw < 2; ++redraw)
        team = nearestOf(random, 2.0f);
    bot.team = team == 0 ? 1 : team;
    // The position drawn for the other team is discarded.
    bot.namePosition = bot.team == 2 ? axisPosition : alliedPosition;
    return bot;
}

QStringList offeredNames(const QStringList& pool)
{
    QStringList names;
    names.reserve(pool.size());
    for (const QString& entry : pool) {
        if (!trimBlanks(entry).isEmpty())
            names.append(entry);
    }
    return names;
}

RosterEntry drawnEntry(const DrawnBot& bot, const QStringList& alliedPool, const QStringList& axisPool)
{
    // Any team other than 2 takes its name from the Allied pool.
    const QStringList& pool = bot.team == 2 ? axisPool : alliedPool;
    const QString team = QString::number(bot.team);
    const QString classNumber = QString::number(bot.classNumber);
    const QString skill = QString::number(bot.skill);
    // A position past the pool's end, such as 0 in an empty pool, takes the empty-name-box
    // defaults.
    if (bot.namePosition >= pool.size())
        return entryForTypedName(team, classNumber, skill, QString());
    return entryForName(team, classNumber, skill, pool[bot.namePosition]);
}
