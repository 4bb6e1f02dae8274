/*
 * Builds the main window's menu bar: File, Options with a View Files submenu, Configure and Help.
 * Each menu and item is stored in MainControls and gets an objectName equal to its member name.
 * Only the structure is made here. Actions are connected elsewhere, for example in
 * connectPanelSwitching and in the window's constructor for Exit.
 */
#include "core/MainControls.h"
#include "core/WindowParts.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
// Adds a top-level menu to the bar and gives it an objectName, so it can be found by name like the
// other controls.
QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// Adds an action to a menu and names it. The returned QAction is what handlers connect to through
// its triggered signal.
QAction* addItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}
} // namespace

void buildMainMenu(MainControls& c, QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();

    // The "&" in a caption marks the letter that opens the menu with the Alt key, here F for File.
    c.mnufile = addMenu(bar, "mnufile", QStringLiteral("&File"));
    c.mnuexit = addItem(c.mnufile, "mnuexit", QStringLiteral("E&xit"));

    c.mnuoptions = addMenu(bar, "mnuoptions", QStringLiteral("&Options"));
    c.mnusetpaths = addItem(c.mnuoptions, "mnusetpaths", QStringLiteral("Set Paths"));
    c.mnuAddcommands = addItem(c.mnuoptions, "mnuAddcommands", QStringLiteral("Additional Commands"));
    c.mnumotd = addItem(c.mnuoptions, "mnumotd", QStringLiteral("Change MOTD"));
    c.mnueditbotnames = addItem(c.mnuoptions, "mnueditbotnames", QStringLiteral("Edit Bot Names"));
    // The submenu hangs from a menu rather than the bar, so the local addMenu helper cannot make
    // it. It is named on the next line instead.
    c.mnufiles = c.mnuoptions->addMenu(QStringLiteral("View Files"));
    c.mnufiles->setObjectName(QStringLiteral("mnufiles"));
    c.mnubotcfg = addItem(c.mnufiles, "mnubotcfg", QStringLiteral("Bot.cfg"));
    c.mnumotdfile = addItem(c.mnufiles, "mnumotdfile", QStringLiteral("motd.txt"));
    c.mnumapcycle = addItem(c.mnufiles, "mnumapcycle", QStringLiteral("Mapcycle.txt"));

    c.mnuconfigure = addMenu(bar, "mnuconfigure", QStringLiteral("&Configure"));
    c.mnubotconfigure = addItem(c.mnuconfigure, "mnubotconfigure", QStringLiteral("Bot Information"));
    c.mnuzorvobotoptions = addItem(c.mnuconfigure, "mnuzorvobotoptions", QStringLiteral("Zuravare Options"));
    c.mnudodoptions = addItem(c.mnuconfigure, "mnudodoptions", QStringLiteral("Day of Defeat Options"));
    c.mnumapcycleeditor = addItem(c.mnuconfigure, "mnumapcycleeditor", QStringLiteral("Map Cycle Editor"));

    c.mnuHelp = addMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    c.mnureadme = addItem(c.mnuHelp, "mnureadme", QStringLiteral("View Readme"));
    c.mnuabout = addItem(c.mnuHelp, "mnuabout", QStringLiteral("About"));
}
