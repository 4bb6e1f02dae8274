#pragma once

#include "widgets/dialogs/GamePathDialog.h"

#include <memory>

struct WindowContext;

// The dialog over the main window of the context, with what the user's Steam offers: the window
// takes the stored program as its executable name, and a changed game restarts it.
std::unique_ptr<GamePathDialog> gamePathDialogFor(WindowContext& context);

// Shows that dialog modally, made afresh and discarded when it closes, even if the window goes
// first.
void showGamePathDialog(WindowContext& context);
