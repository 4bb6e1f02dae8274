/*
 * Connects the editor menu items, and the Label53 caption, to one template that opens the named
 * editor dialog.
 */
#include "editors/EditorMenus.h"

#include "core/ClickableLabel.h"
#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "editors/frmaddcommands.h"
#include "editors/frmbotnames.h"
#include "editors/frmmapcycle.h"
#include "editors/frmmotd.h"

#include <QAction>

EditorMenus::EditorMenus(LoaderContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    const MainControls& controls = m_context.controls;
    connect(controls.mnumapcycleeditor, &QAction::triggered, this, &EditorMenus::openModally<frmmapcycle>);
    connect(controls.Label53, &ClickableLabel::clicked, this, &EditorMenus::openModally<frmmapcycle>);
    connect(controls.mnuAddcommands, &QAction::triggered, this, &EditorMenus::openModally<frmaddcommands>);
    connect(controls.mnumotd, &QAction::triggered, this, &EditorMenus::openModally<frmmotd>);
    connect(controls.mnueditbotnames, &QAction::triggered, this, &EditorMenus::openModally<frmbotnames>);
}

template <typename Editor> void EditorMenus::openModally()
{
    // The editor lives on the stack: exec blocks until it closes, and the editor is destroyed when
    // the slot returns, so nothing lingers between openings.
    Editor editor(m_context, m_context.window);
    editor.exec();
}
