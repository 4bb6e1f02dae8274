/*
 * Builds the Dedicated Server Options group box over the window surface and stores each of its
 * controls in MainControls, so later code reaches them by member rather than by search. The check
 * boxes fill grid column 0 and the text boxes fill column 1, row by row.
 */
#include "widgets/kit/Twips.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/PanelGrid.h"
#include "widgets/window/WindowParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

void buildDedicatedServerPanel(MainControls& c, QWidget* surface)
{
    c.dedicatedServerPanel =
        makePanel("Frame4", QStringLiteral("Dedicated Server Options"), surface, twipsRect(120, 480, 10095, 3015));
    PanelGrid grid(c.dedicatedServerPanel);

    c.dedicatedServerCheck = grid.checkBox(0, 0, "chkdserver", QStringLiteral("Start Game as Dedicated Server:"));
    c.additionalCommandsCheck = grid.checkBox(1, 0, "chkaddcommand", QStringLiteral("Execute Additional Commands:"));
    c.secureServerCheck = grid.checkBox(2, 0, "chksecure", QStringLiteral("Secure Server:"));
    c.lanCheck = grid.checkBox(3, 0, "chklan", QStringLiteral("Enable Lan:"));

    c.maxBotsEdit = grid.textBox(0, 1, "txtmaxbots", QStringLiteral("Max Bots:"));
    c.minBotsEdit = grid.textBox(1, 1, "txtminbots", QStringLiteral("Min Bots:"));
    c.passwordEdit = grid.textBox(2, 1, "txtpassword", QStringLiteral("Select Password:"));
    // Stays disabled until the secure-server box's stateChanged, wired in connectOptionBehaviours,
    // finds that box checked.
    c.passwordEdit->setEnabled(false);

    grid.layout()->setHorizontalSpacing(12);
    // Row 4 and column 4 take the spare space, which keeps the controls packed at the top left.
    grid.layout()->setRowStretch(4, 1);
    grid.layout()->setColumnStretch(4, 1);
    c.dedicatedServerPanel->setLayout(grid.layout());
}
