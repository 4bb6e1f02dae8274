/*
 * Builds the Day of Defeat Options group box and stores each of its controls in MainControls. The
 * box holds a grid of game settings on the left and the game readme with its site link to the
 * right. Below them come a warning line and a row of buttons for viewing the game's config files.
 * The grid, the readme column and the button row are nested into one vertical layout, which is
 * installed on the panel last, after every widget exists.
 */
#include "logic/program/WebAddresses.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/kit/Twips.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/PanelGrid.h"
#include "widgets/window/WindowParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Wide enough for "Choose One" and "Realistic".
constexpr int FallDamagesWidth_twips = 1455;
} // namespace

void buildGameOptionsPanel(MainControls& c, QWidget* surface)
{
    c.gameOptionsPanel =
        makePanel("Frame2", QStringLiteral("Day of Defeat Options"), surface, twipsRect(120, 480, 10095, 4455));
    PanelGrid grid(c.gameOptionsPanel);

    c.maxPlayersEdit = grid.textBox(0, 0, "txtmaxplayers", QStringLiteral("Max Players:"));
    c.timeLimitEdit = grid.textBox(1, 0, "txttimelimit", QStringLiteral("Time Limit:"));
    c.fragLimitEdit = grid.textBox(2, 0, "txtfraglimit", QStringLiteral("Frag Limit:"));
    c.maxTeamKillsEdit = grid.textBox(3, 0, "txtmaxteamkills", QStringLiteral("Max Team Kills:"));
    c.respawnTimeEdit = grid.textBox(4, 0, "txtrespawntime", QStringLiteral("Respawn Time:"));
    // Only a clan match has a respawn time, so the box starts disabled and the clan-play behaviour
    // enables it when that box is checked.
    c.respawnTimeEdit->setEnabled(false);
    c.fallDamageBox = grid.choiceBox(5, 0, "cbofall", QStringLiteral("Fall Damages:"));
    // The fixed width is given in twips and turned into pixels, so the box does not size itself to
    // its text.
    c.fallDamageBox->setFixedWidth(twipsToPixels(FallDamagesWidth_twips));
    // This text shows until showOptionValue puts the stored value there at start-up.
    c.fallDamageBox->setEditText(QStringLiteral("Choose One"));

    c.friendlyFireCheck = grid.checkBox(0, 1, "chkff", QStringLiteral("Friendly Fire:"));
    c.flashlightCheck = grid.checkBox(1, 1, "chkflash", QStringLiteral("Flashlight:"));
    c.autoCrosshairCheck = grid.checkBox(2, 1, "chkautocross", QStringLiteral("AutoCrosshair:"));
    c.cutScenesCheck = grid.checkBox(3, 1, "chkcutscenes", QStringLiteral("Cut Scenes:"));
    c.deathMessagesCheck = grid.checkBox(4, 1, "chkdeathmsg", QStringLiteral("Death Msg:"));
    c.teamLimitCheck = grid.checkBox(5, 1, "chkteamlimit", QStringLiteral("Team Limit:"));
    c.clanPlayCheck = grid.checkBox(6, 1, "chkclanmode", QStringLiteral("Enable Clan-Play:"));
    c.footstepsCheck = grid.checkBox(7, 1, "chkfootsteps", QStringLiteral("FootSteps:"));
    grid.layout()->setColumnStretch(4, 1);

    // The readme column before the file buttons under it, in the order of the Tab key.
    c.gameReadme = makeReadmeBox("Text2", c.gameOptionsPanel);
    c.gameSiteLink = makeLinkCaption("Label40", QString::fromLatin1(WebAddresses::GameSiteCaption), c.gameOptionsPanel);

    c.viewAutoexecButton = makeButton("Command11", QStringLiteral("View Autoexec.cfg"), c.gameOptionsPanel);
    c.viewConfigButton = makeButton("Command12", QStringLiteral("View Config.cfg"), c.gameOptionsPanel);
    c.viewListenServerButton = makeButton("Command13", QStringLiteral("View Listenserver.cfg"), c.gameOptionsPanel);
    c.viewServerButton = makeButton("Command14", QStringLiteral("View Server.cfg"), c.gameOptionsPanel);
    auto* fileButtons = new QHBoxLayout;
    for (QPushButton* button : {c.viewAutoexecButton, c.viewConfigButton, c.viewListenServerButton, c.viewServerButton})
        fileButtons->addWidget(button);
    // The stretch after the four buttons keeps them at the left edge however wide the panel is.
    fileButtons->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(grid.layout());
    columns->addSpacing(8);
    // Stretch factor 1 gives the readme column all the extra width, so the grid keeps its natural
    // size.
    columns->addLayout(
        makeReadmeColumn(c.gameOptionsPanel, QStringLiteral("Day of Defeat Readme.txt"), c.gameReadme, c.gameSiteLink),
        1);

    // Made with the panel as parent, this layout is installed on the panel and takes ownership of
    // the nested layouts.
    auto* rows = new QVBoxLayout(c.gameOptionsPanel);
    rows->addLayout(columns, 1);
    rows->addWidget(new QLabel(QStringLiteral("Warning: Editing these files may cause problems with Day of Defeat."),
                               c.gameOptionsPanel));
    rows->addLayout(fileButtons);
}
