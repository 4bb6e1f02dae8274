#pragma once

struct MainControls;

// Recomputes the Allied and Axis totals from the roster's data lines. The total count is left
// to the caller.
void calctotal(MainControls& controls);

// What every change of the roster ends with: the total count, then the army totals.
void recount(MainControls& controls);
