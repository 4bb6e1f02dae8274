/*
 * Wires ten main-window controls (buttons, menu items and links) so that each opens one viewed
 * file or address. Every click reads the game and program folders at that moment, so a folder
 * changed after start-up is the one used.
 */
#include "widgets/launch/FileViewers.h"

#include "logic/launch/ViewedFiles.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/services/DesktopOpener.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>

FileViewers::FileViewers(WindowContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    const MainControls& c = m_context.controls;
    openOnClick(c.viewAutoexecButton, ViewedFiles::Autoexec);
    openOnClick(c.viewConfigButton, ViewedFiles::GameConfig);
    openOnClick(c.viewListenServerButton, ViewedFiles::ListenServerConfig);
    openOnClick(c.viewServerButton, ViewedFiles::ServerConfig);
    openOnClick(c.viewBotConfigAction, ViewedFiles::BotConfig);
    openOnClick(c.viewMotdAction, ViewedFiles::MessageOfTheDay);
    openOnClick(c.viewMapCycleAction, ViewedFiles::MapCycle);
    openOnClick(c.viewReadmeAction, ViewedFiles::LoaderReadme);
    openOnClick(c.gameSiteLink, ViewedFiles::GameSite);
    openOnClick(c.botSiteLink, ViewedFiles::BotSite);
}

void FileViewers::openOnClick(QAbstractButton* button, const ViewedFile& file)
{
    // The three overloads differ only in the signal each kind of control emits. The lambda keeps a
    // reference to file, so the ViewedFile passed must live as long as the connection, which ends
    // with this object.
    connect(button, &QAbstractButton::clicked, this, [this, &file] { open(file); });
}

void FileViewers::openOnClick(QAction* menuItem, const ViewedFile& file)
{
    connect(menuItem, &QAction::triggered, this, [this, &file] { open(file); });
}

void FileViewers::openOnClick(ClickableLabel* link, const ViewedFile& file)
{
    connect(link, &ClickableLabel::clicked, this, [this, &file] { open(file); });
}

void FileViewers::open(const ViewedFile& file)
{
    const RunValues& values = m_context.values;
    // The file's text is taken as Latin-1, and viewerFolder picks the folder from the current run
    // values.
    m_context.services.desktop.open(m_context.window, QLatin1String(file.fileOrAddress),
                                    viewerFolder(file, values.gameFolder, values.programFolder));
}
