/*
 * Creates one object for each behaviour subsystem, passing the shared context and the main window.
 * The pointers are not kept here. The order of creation is the order in which the subsystems
 * connect to the already built controls.
 */
#include "core/Subsystems.h"

#include "config/ApplyConfig.h"
#include "core/LoaderContext.h"
#include "core/ZuravAre_Loader.h"
#include "dialogs/SetupMenus.h"
#include "editors/EditorMenus.h"
#include "launch/FileViewers.h"
#include "launch/GameLaunch.h"
#include "roster/RandomBots.h"
#include "roster/RosterEditing.h"
#include "roster/TeamSelection.h"

void installSubsystems(LoaderContext& context, ZuravAre_Loader* window)
{
    new TeamSelection(context, window);
    new RosterEditing(context, window);
    new RandomBots(context, window);
    new ApplyConfig(context, window);
    new GameLaunch(context, window);
    new FileViewers(context, window);
    new EditorMenus(context, window);
    new SetupMenus(context, window);
}
