#pragma once

struct MainControls;

// What every change of the roster ends with: the number of bots, then the Allied and the Axis
// totals counted from the roster's data lines.
void recount(MainControls& controls);
