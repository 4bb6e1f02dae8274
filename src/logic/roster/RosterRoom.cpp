/*
 * Tests whether the roster may grow, against Max Players and the 16-bit capacity.
 */
#include "logic/roster/RosterRoom.h"

bool roomForAddedBot(double maxPlayers, int entries)
{
    return entries < maxPlayers && entries < RosterCapacity;
}

bool roomForDrawnBot(double maxPlayers, int entries)
{
    // With Max Players 8, a draw is allowed while there are at most 6 entries, so drawn bots stop
    // at 7.
    return entries + 1 < maxPlayers && entries < RosterCapacity;
}
