/*
 * Decides whether the roster has room: under the Max Players value, read as a classic number, and
 * under RosterCapacity.
 */
#include "roster/RosterRoom.h"

#include "core/MainControls.h"
#include "platform/ClassicNumber.h"

#include <QLineEdit>

double maxPlayers(const MainControls& controls)
{
    return classicValue(controls.txtmaxplayers->text());
}

bool roomForAddedBot(double maxPlayers, int entries)
{
    return entries < maxPlayers && entries < RosterCapacity;
}

bool roomForDrawnBot(double maxPlayers, int entries)
{
    // A drawn bot leaves one place free: 7 entries under 8 fail.
    return entries + 1 < maxPlayers && entries < RosterCapacity;
}
