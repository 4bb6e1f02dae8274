/*
 * The constructor takes ten main window controls, looks each one up by object name in the viewer
 * table, and connects its click to open. open works out the folder at click time from the current
 * run values and hands the file or address, together with that folder, to the desktop service with
 * the main window as parent.
 */
#include "launch/FileViewers.h"

#include "core/ClickableLabel.h"
#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/RunValues.h"
#include "launch/FileViewerTable.h"
#include "platform/DesktopOpener.h"
#include "platform/Services.h"

#include <QAbstractButton>
#include <QAction>

FileViewers::FileViewers(LoaderContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    const MainControls& c = m_context.controls;
    // A control whose object name is not in the table is left unconnected.
    const QList<QObject*> controls{c.Command11,   c.Command12,   c.Command13, c.Command14, c.mnubotcfg,
                                   c.mnumotdfile, c.mnumapcycle, c.mnureadme, c.Label40,   c.Label49};
    for (QObject* control : controls) {
        if (const FileViewerAction* action = fileViewerActionOf(control->objectName()))
            connectClick(control, *action);
    }
}

void FileViewers::connectClick(QObject* control, const FileViewerAction& action)
{
    // The captured reference points into the static table, which lives for the whole program, so
    // it stays valid after the constructor returns.
    const auto openAction = [this, &action] { open(action); };
    // Button, menu item and clickable label are tried in that order; a control of any other type
    // gets no connection.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, openAction);
    else if (auto* menuItem = qobject_cast<QAction*>(control))
        connect(menuItem, &QAction::triggered, this, openAction);
    else if (auto* label = qobject_cast<ClickableLabel*>(control))
        connect(label, &ClickableLabel::clicked, this, openAction);
}

void FileViewers::open(const FileViewerAction& action)
{
    const RunValues& values = m_context.values;
    // Because the folder is read at click time, a game folder changed after start-up is the one
    // used.
    m_context.services.desktop.open(m_context.window, QLatin1String(action.fileOrAddress),
                                    viewerFolder(action, values.gameFolder, values.programFolder));
}
