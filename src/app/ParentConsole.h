#pragma once

// On Windows a desktop program started from a command prompt has no console: what it writes to
// its output goes nowhere. This hands the output and the error output that have nowhere to go to
// the console of the program that started it, when that one has a console, and the game programs
// it starts inherit them. Output sent to a file or a pipe stays where it was sent. Elsewhere it
// does nothing.
void useParentConsole();
