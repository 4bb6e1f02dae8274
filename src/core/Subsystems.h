#pragma once

struct LoaderContext;
class ZuravAre_Loader;

// Connects the controls of a freshly built main window to the subsystems that give them their
// behaviour: the roster, the configuration writers, the launch and shell actions, the editors
// and the dialogs.
void installSubsystems(LoaderContext& context, ZuravAre_Loader* window);
