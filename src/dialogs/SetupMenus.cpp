#include "dialogs/SetupMenus.h"

#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "dialogs/frmAbout.h"
#include "dialogs/frmsetpath.h"

#include <QAction>

namespace {
// A fresh dialog for each showing, discarded when it closes, even if the window goes first.
void showModally(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}
} // namespace

SetupMenus::SetupMenus(LoaderContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(context.controls.mnusetpaths, &QAction::triggered, this, &SetupMenus::mnusetpaths_Click);
    connect(context.controls.mnuabout, &QAction::triggered, this, &SetupMenus::mnuabout_Click);
}

void SetupMenus::mnusetpaths_Click()
{
    showModally(new frmsetpath(m_context, m_context.window));
}

void SetupMenus::mnuabout_Click()
{
    showModally(new frmAbout(m_context, m_context.window));
}
