/*
 * Connects the path-setup and About menu items. The game path dialog is shown over the window
 * context, and the About box is built afresh each time.
 */
#include "widgets/menus/SetupMenus.h"

#include "widgets/dialogs/AboutBox.h"
#include "widgets/window/GamePathDialogOverWindow.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QAction>

SetupMenus::SetupMenus(WindowContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(context.controls.setPathsAction, &QAction::triggered, this, [this] { showGamePathDialog(m_context); });
    connect(context.controls.aboutAction, &QAction::triggered, this, &SetupMenus::showAboutBox);
}

void SetupMenus::showAboutBox()
{
    // A fresh box for each showing, discarded when it closes, even if the window goes first.
    auto* box = new AboutBox(m_context.values.programFolder, m_context.services.desktop, m_context.window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // exec blocks until the box closes, and closing deletes it, so box must not be used after this
    // line.
    box->exec();
}
