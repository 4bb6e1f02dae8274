/*
 * Builds the main window's menu bar: File, Options with a View Files submenu, Configure and Help.
 * Each menu and item gets an object name and is stored in MainControls. Nothing here connects an
 * action; that is left to the code that gives the controls their behaviour.
 */
#include "widgets/window/MainControls.h"
#include "widgets/window/WindowParts.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
// A menu of the menu bar, or a submenu.
template <class MenuBarOrMenu> QMenu* addMenu(MenuBarOrMenu* parent, const char* name, const QString& caption)
{
    // Both QMenuBar and QMenu offer addMenu(const QString&), so one template serves the bar and a
    // submenu alike.
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction* addItem(QMenu* menu, const char* name, const QString& caption)
{
    // The action is owned by the menu it is added to.
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}
} // namespace

void buildMainMenu(MainControls& c, QMainWindow* window)
{
    // menuBar() creates the bar on its first call, so the window need not make one.
    QMenuBar* bar = window->menuBar();

    // The ampersand marks the Alt-key letter, here Alt+F.
    c.fileMenu = addMenu(bar, "mnufile", QStringLiteral("&File"));
    c.exitAction = addItem(c.fileMenu, "mnuexit", QStringLiteral("E&xit"));

    c.optionsMenu = addMenu(bar, "mnuoptions", QStringLiteral("&Options"));
    c.setPathsAction = addItem(c.optionsMenu, "mnusetpaths", QStringLiteral("Set Paths"));
    c.additionalCommandsAction = addItem(c.optionsMenu, "mnuAddcommands", QStringLiteral("Additional Commands"));
    c.editMotdAction = addItem(c.optionsMenu, "mnumotd", QStringLiteral("Change MOTD"));
    c.editBotNamesAction = addItem(c.optionsMenu, "mnueditbotnames", QStringLiteral("Edit Bot Names"));
    // A submenu inside Options, holding the file viewers added below.
    c.viewFilesMenu = addMenu(c.optionsMenu, "mnufiles", QStringLiteral("View Files"));
    c.viewBotConfigAction = addItem(c.viewFilesMenu, "mnubotcfg", QStringLiteral("Bot.cfg"));
    c.viewMotdAction = addItem(c.viewFilesMenu, "mnumotdfile", QStringLiteral("motd.txt"));
    c.viewMapCycleAction = addItem(c.viewFilesMenu, "mnumapcycle", QStringLiteral("Mapcycle.txt"));

    c.configureMenu = addMenu(bar, "mnuconfigure", QStringLiteral("&Configure"));
    c.showBotInformationAction = addItem(c.configureMenu, "mnubotconfigure", QStringLiteral("Bot Information"));
    c.showBotOptionsAction = addItem(c.configureMenu, "mnuzorvobotoptions", QStringLiteral("Zuravare Options"));
    c.showGameOptionsAction = addItem(c.configureMenu, "mnudodoptions", QStringLiteral("Day of Defeat Options"));
    c.mapCycleEditorAction = addItem(c.configureMenu, "mnumapcycleeditor", QStringLiteral("Map Cycle Editor"));
    c.launchCommandAction = addItem(c.configureMenu, "mnulaunchcommand", QStringLiteral("Show Launch Command"));

    c.helpMenu = addMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    c.viewReadmeAction = addItem(c.helpMenu, "mnureadme", QStringLiteral("View Readme"));
    c.aboutAction = addItem(c.helpMenu, "mnuabout", QStringLiteral("About"));
}
