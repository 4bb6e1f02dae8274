/*
 * Builds the options panel. On the left is a three-column grid of check boxes, choice boxes and
 * text boxes; on the right is a readme box with a link caption. Every control is kept in its
 * member of c under its object name, the name OptionControls looks a control up by.
 */
#include "core/ClickableLabel.h"
#include "core/MainControls.h"
#include "core/PanelGrid.h"
#include "core/Twips.h"
#include "core/WebAddresses.h"
#include "core/WindowParts.h"

#include <QGroupBox>
#include <QHBoxLayout>

void buildBotOptionsPanel(MainControls& c, QWidget* surface)
{
    // It starts at the same twip position as the dedicated server panel, 120 by 480, but is 4455
    // twips high against that panel's 3015.
    c.Frame3 = makePanel("Frame3", QStringLiteral("ZuravAre Options"), surface, twipsRect(120, 480, 10095, 4455));
    PanelGrid grid(c.Frame3);

    // Arguments are row, then column: columns 0 and 1 hold check boxes, column 2 the choices and
    // numbers.
    c.chkrank = grid.checkBox(0, 0, "chkrank", QStringLiteral("Rank:"));
    c.chkbotsdontshoot = grid.checkBox(1, 0, "chkbotsdontshoot", QStringLiteral("Bots Dont Shoot:"));
    c.chkobserver = grid.checkBox(2, 0, "chkobserver", QStringLiteral("Observer:"));
    c.chkrobotmode = grid.checkBox(3, 0, "chkrobotmode", QStringLiteral("Robot Mode:"));
    c.chkgunmode = grid.checkBox(4, 0, "chkgunmode", QStringLiteral("Gun Mode:"));
    c.chkpistolonly = grid.checkBox(5, 0, "chkpistolonly", QStringLiteral("Pistol Only:"));

    c.chkformsquads = grid.checkBox(0, 1, "chkformsquads", QStringLiteral("Form Squads:"));
    c.chkgrenadeonly = grid.checkBox(1, 1, "chkgrenadeonly", QStringLiteral("Grenade Only:"));
    c.chkknifeonly = grid.checkBox(2, 1, "chkknifeonly", QStringLiteral("Knife Only:"));
    c.chkbotchat = grid.checkBox(3, 1, "chkbotchat", QStringLiteral("Bot Chat:"));
    c.chkfriendlyfiremode = grid.checkBox(4, 1, "chkfriendlyfiremode", QStringLiteral("F.F. Mode"));

    c.cbobloodmode = grid.choiceBox(0, 2, "cbobloodmode", QStringLiteral("Blood Mode:"));
    c.cboghostmode = grid.choiceBox(1, 2, "cboghostmode", QStringLiteral("Ghost Mode:"));
    c.txtmaxbodies = grid.textBox(2, 2, "txtmaxbodies", QStringLiteral("Max Bodies:"));
    c.txtthrowgrenade = grid.textBox(3, 2, "txtthrowgrenade", QStringLiteral("Throw Grenade:"));
    c.txtcyclefreq = grid.textBox(4, 2, "txtcyclefreq", QStringLiteral("Cycle Frequency:"));
    c.txtscorefactor = grid.textBox(5, 2, "txtscorefactor", QStringLiteral("Score Factor:"));
    c.txtdangerfactor = grid.textBox(6, 2, "txtdangerfactor", QStringLiteral("Danger Factor:"));
    c.txtlearnrate = grid.textBox(7, 2, "txtlearnrate", QStringLiteral("Learn Rate:"));
    c.txtmaxreaction = grid.textBox(8, 2, "txtmaxreaction", QStringLiteral("Max Reaction Time:"));
    c.txtminreaction = grid.textBox(9, 2, "txtminreaction", QStringLiteral("Min Reaction Time:"));
    // Row 10, past the last text box, takes the spare height, so the rows stay packed at the top.
    grid.layout()->setRowStretch(10, 1);

    c.Text1 = makeReadmeBox("Text1", c.Frame3);
    c.Label49 = makeLinkCaption("Label49", QString::fromLatin1(WebAddresses::BotSiteCaption), c.Frame3);

    auto* columns = new QHBoxLayout(c.Frame3);
    columns->addLayout(grid.layout());
    columns->addSpacing(8);
    // Only the readme column has a stretch, so it takes the width the grid does not need.
    columns->addLayout(makeReadmeColumn(c.Frame3, QStringLiteral("Zuravare Readme.txt"), c.Text1, c.Label49), 1);
}
