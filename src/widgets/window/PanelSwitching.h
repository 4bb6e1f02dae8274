#pragma once

struct MainControls;

// The four option panels; the window shows one at a time.
enum class Panel { BotInformation, BotOptions, GameOptions, DedicatedServer };

// Shows the panel and hides the others; the roster column shows with the Bot Information
// panel only. Showing a button never enables it.
void showPanel(MainControls& controls, Panel panel);

// The tabs and the "Configure" menu items that switch the panels.
void connectPanelSwitching(MainControls& controls);
