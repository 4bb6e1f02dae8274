#pragma once

#include "logic/roster/RosterEntry.h"

#include <QStringList>

class RandomSource;

// One bot drawn at random. The team is 1 (Allies) or 2 (Axis), never Auto; the class is 0 to 5,
// the skill 0 to 8; the name position is below the size of the team's name pool (0 for an empty
// pool).
struct DrawnBot {
    int team = 1;
    int classNumber = 0;
    int skill = 0;
    int namePosition = 0;
};

// Draws team, class, skill, then a position in each pool, each from a new number of random;
// a team of 0 is drawn again twice and then taken as 1. Odds of one bot: Allies 43/64, Axis
// 21/64; classes 0 and 5 each 1/10, classes 1 to 4 each 1/5; skills 0 and 8 each 1/16, skills
// 1 to 7 each 1/8.
DrawnBot drawBot(RandomSource& random, int alliedPoolSize, int axisPoolSize);

// The names a name pool offers to drawn bots: its entries, in order, without the empty ones
// (and those of blanks alone), which would give a bot no name. A pool with nothing else offers
// none.
QStringList offeredNames(const QStringList& pool);

// The roster entry of a drawn bot, named from its team's pool as the name stands there. A bot
// whose pool is empty gets the default names of an empty name box.
RosterEntry drawnEntry(const DrawnBot& bot, const QStringList& alliedPool, const QStringList& axisPool);
