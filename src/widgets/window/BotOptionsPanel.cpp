/*
 * Builds the options panel: a grid of check boxes, choice boxes and text boxes beside a readme
 * column with a text box and a caption linking to the bot's site. Each widget is stored in
 * MainControls, and the grid and the readme column are laid out side by side.
 */
#include "logic/program/WebAddresses.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/kit/Twips.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/PanelGrid.h"
#include "widgets/window/WindowParts.h"

#include <QGroupBox>
#include <QHBoxLayout>

void buildBotOptionsPanel(MainControls& c, QWidget* surface)
{
    // This panel shares its top, height and right edge with the Bot Information panel (120 + 10095
    // = 2400 + 7815 = 10215 twips) but reaches further left.
    c.botOptionsPanel =
        makePanel("Frame3", QStringLiteral("ZuravAre Options"), surface, twipsRect(120, 480, 10095, 4455));
    PanelGrid grid(c.botOptionsPanel);

    // Check boxes fill column 0 in rows 0 to 5 and column 1 in rows 0 to 4. The choice and text
    // boxes fill column 2 in rows 0 to 9.
    c.rankCheck = grid.checkBox(0, 0, "chkrank", QStringLiteral("Rank:"));
    c.botsDontShootCheck = grid.checkBox(1, 0, "chkbotsdontshoot", QStringLiteral("Bots Dont Shoot:"));
    c.observerCheck = grid.checkBox(2, 0, "chkobserver", QStringLiteral("Observer:"));
    c.robotModeCheck = grid.checkBox(3, 0, "chkrobotmode", QStringLiteral("Robot Mode:"));
    c.gunModeCheck = grid.checkBox(4, 0, "chkgunmode", QStringLiteral("Gun Mode:"));
    c.pistolOnlyCheck = grid.checkBox(5, 0, "chkpistolonly", QStringLiteral("Pistol Only:"));

    c.formSquadsCheck = grid.checkBox(0, 1, "chkformsquads", QStringLiteral("Form Squads:"));
    c.grenadeOnlyCheck = grid.checkBox(1, 1, "chkgrenadeonly", QStringLiteral("Grenade Only:"));
    c.knifeOnlyCheck = grid.checkBox(2, 1, "chkknifeonly", QStringLiteral("Knife Only:"));
    c.botChatCheck = grid.checkBox(3, 1, "chkbotchat", QStringLiteral("Bot Chat:"));
    c.friendlyFireModeCheck = grid.checkBox(4, 1, "chkfriendlyfiremode", QStringLiteral("F.F. Mode"));

    c.bloodModeBox = grid.choiceBox(0, 2, "cbobloodmode", QStringLiteral("Blood Mode:"));
    c.ghostModeBox = grid.choiceBox(1, 2, "cboghostmode", QStringLiteral("Ghost Mode:"));
    c.maxBodiesEdit = grid.textBox(2, 2, "txtmaxbodies", QStringLiteral("Max Bodies:"));
    c.throwGrenadeEdit = grid.textBox(3, 2, "txtthrowgrenade", QStringLiteral("Throw Grenade:"));
    c.cycleFrequencyEdit = grid.textBox(4, 2, "txtcyclefreq", QStringLiteral("Cycle Frequency:"));
    c.scoreFactorEdit = grid.textBox(5, 2, "txtscorefactor", QStringLiteral("Score Factor:"));
    c.dangerFactorEdit = grid.textBox(6, 2, "txtdangerfactor", QStringLiteral("Danger Factor:"));
    c.learnRateEdit = grid.textBox(7, 2, "txtlearnrate", QStringLiteral("Learn Rate:"));
    c.maxReactionEdit = grid.textBox(8, 2, "txtmaxreaction", QStringLiteral("Max Reaction Time:"));
    c.minReactionEdit = grid.textBox(9, 2, "txtminreaction", QStringLiteral("Min Reaction Time:"));
    // Row 10 is empty and takes the spare height, keeping rows 0 to 9 at the top.
    grid.layout()->setRowStretch(10, 1);

    c.botReadme = makeReadmeBox("Text1", c.botOptionsPanel);
    c.botSiteLink = makeLinkCaption("Label49", QString::fromLatin1(WebAddresses::BotSiteCaption), c.botOptionsPanel);

    auto* columns = new QHBoxLayout(c.botOptionsPanel);
    columns->addLayout(grid.layout());
    columns->addSpacing(8);
    // Only the readme column has stretch, so it takes the width the grid leaves.
    columns->addLayout(
        makeReadmeColumn(c.botOptionsPanel, QStringLiteral("Zuravare Readme.txt"), c.botReadme, c.botSiteLink), 1);
}
