/*
 * Builds the Restore Defaults, Reset Config, Apply Config and Play buttons on the window surface.
 * Each sits at a fixed rectangle in twips with its own tooltip and is stored in MainControls for
 * the handlers.
 */
#include "widgets/kit/Twips.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/PanelGrid.h"
#include "widgets/window/WindowParts.h"

#include <QPushButton>

namespace {
// A shared top and height put the four buttons in one row. Top 5040 lies just below the panels,
// which end at 480 + 4455 = 4935.
constexpr int ActionTop_twips = 5040;
constexpr int ActionHeight_twips = 375;

QPushButton* makeActionButton(const char* name, const QString& caption, const QString& toolTip, int left_twips,
                              int width_twips, QWidget* surface)
{
    QPushButton* button = makeButton(name, caption, surface);
    button->setToolTip(toolTip);
    button->setGeometry(twipsRect(left_twips, ActionTop_twips, width_twips, ActionHeight_twips));
    return button;
}
} // namespace

void buildActionButtons(MainControls& c, QWidget* surface)
{
    // The buttons are spaced with small gaps: Restore Defaults ends at 2400 + 1455 = 3855, which
    // is 90 short of Reset Config's left edge at 3945.
    c.restoreDefaultsButton =
        makeActionButton("Command3", QStringLiteral("Restore Defaults"),
                         QStringLiteral("This returns your bot.cfg back to its original state."), 2400, 1455, surface);
    c.resetConfigButton = makeActionButton("Command7", QStringLiteral("Reset Config"),
                                           QStringLiteral("Clears out current Bot Selections."), 3945, 1335, surface);
    c.applyConfigButton = makeActionButton("Command4", QStringLiteral("Apply Config"),
                                           QStringLiteral("Applies Information to Bot.cfg."), 5400, 1335, surface);
    c.playButton = makeActionButton("Command5", QStringLiteral("Play "), QStringLiteral("Execute Day of Defeat."), 6840,
                                    1335, surface);
}
