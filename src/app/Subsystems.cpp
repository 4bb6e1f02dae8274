/*
 * Builds the main window and attaches each subsystem to it, every one sharing the window's
 * context.
 */
#include "app/Subsystems.h"

#include "widgets/config/ApplyConfig.h"
#include "widgets/menus/SetupMenus.h"
#include "widgets/menus/EditorMenus.h"
#include "widgets/launch/FileViewers.h"
#include "widgets/launch/GameLaunch.h"
#include "widgets/roster/RandomBots.h"
#include "widgets/roster/RosterEditing.h"
#include "widgets/roster/TeamSelection.h"
#include "widgets/window/MainWindow.h"

std::unique_ptr<MainWindow> makeMainWindow(Services& services, const QString& programFolder,
                                           const QString& settingsFile)
{
    auto window = std::make_unique<MainWindow>(services, programFolder, settingsFile);
    WindowContext& context = window->context();
    // Each subsystem is given the window as its parent and no pointer is kept here; none of their
    // start-up runs before the window is returned.
    new TeamSelection(context, window.get());
    new RosterEditing(context, window.get());
    new RandomBots(context, window.get());
    new ApplyConfig(context, window.get());
    new GameLaunch(context, window.get());
    new FileViewers(context, window.get());
    new EditorMenus(context, window.get());
    new SetupMenus(context, window.get());
    return window;
}
