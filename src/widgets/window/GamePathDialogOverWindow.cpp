/*
 * Creates the game path dialog over a window's context and shows it modally; creating the dialog
 * already sets the context's executable name from its stored executable.
 */
#include "widgets/window/GamePathDialogOverWindow.h"

#include "widgets/services/Services.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

std::unique_ptr<GamePathDialog> gamePathDialogFor(WindowContext& context)
{
    auto dialog = std::make_unique<GamePathDialog>(context.values.settingsFilePath, findSteamHalfLifeOfThisUser(),
                                                   context.services.messages, context.services.folders, context.window);
    context.values.executableName = dialog->storedExecutable();
    QObject::connect(dialog.get(), &GamePathDialog::gameChanged, dialog.get(),
                     [&context] { context.requestRestart(); });
    return dialog;
}

void showGamePathDialog(WindowContext& context)
{
    GamePathDialog* dialog = gamePathDialogFor(context).release();
    // No owner is left after release, so the dialog is deleted once it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}
