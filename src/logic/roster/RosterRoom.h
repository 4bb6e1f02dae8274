#pragma once

// The roster lists count their entries in 16 bits, so they never hold more than this.
inline constexpr int RosterCapacity = 32767;

// Add Bot lets the roster grow to Max Players entries.
bool roomForAddedBot(double maxPlayers, int entries);

// Random Bot and Fill Server stop one entry short of Max Players. Fill Server keeps drawing
// while this holds, so a Max Players that is not a whole number still ends the fill.
bool roomForDrawnBot(double maxPlayers, int entries);
