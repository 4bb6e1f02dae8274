/*
 * Builds the Day of Defeat Options panel on the window surface and stores each of its controls in
 * MainControls under its own name. Caption-and-control pairs go into a PanelGrid: the text boxes
 * and the fall-damage choice in grid column 0, the check boxes in column 1. The grid sits beside a
 * readme column, with a warning line and a row of four file buttons below it. The order in which
 * widgets are created is the order the Tab key visits them.
 */
#include "core/ClickableLabel.h"
#include "core/MainControls.h"
#include "core/PanelGrid.h"
#include "core/Twips.h"
#include "core/WebAddresses.h"
#include "core/WindowParts.h"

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

void buildDodOptionsPanel(MainControls& c, QWidget* surface)
{
    // The place is given in twips and converted by twipsRect. The panel is a child of the surface,
    // so showPanel can show or hide it as a whole.
    c.Frame2 = makePanel("Frame2", QStringLiteral("Day of Defeat Options"), surface, twipsRect(120, 480, 10095, 4455));
    PanelGrid grid(c.Frame2);

    c.txtmaxplayers = grid.textBox(0, 0, "txtmaxplayers", QStringLiteral("Max Players:"));
    c.txttimelimit = grid.textBox(1, 0, "txttimelimit", QStringLiteral("Time Limit:"));
    c.txtfraglimit = grid.textBox(2, 0, "txtfraglimit", QStringLiteral("Frag Limit:"));
    c.txtmaxteamkills = grid.textBox(3, 0, "txtmaxteamkills", QStringLiteral("Max Team Kills:"));
    c.txtrespawntime = grid.textBox(4, 0, "txtrespawntime", QStringLiteral("Respawn Time:"));
    // Respawn time starts disabled; checking the clan-play box enables it (see
    // connectOptionBehaviours).
    c.txtrespawntime->setEnabled(false);
    c.cbofall = grid.choiceBox(5, 0, "cbofall", QStringLiteral("Fall Damages:"));
    c.cbofall->setFixedWidth(twipsToPixels(FallDamagesWidth_twips));
    // The edit line shows "Choose One" without it being an item. The window's fillChoiceLists
    // later adds Normal and Realistic and keeps this text.
    c.cbofall->setEditText(QStringLiteral("Choose One"));

    c.chkff = grid.checkBox(0, 1, "chkff", QStringLiteral("Friendly Fire:"));
    c.chkflash = grid.checkBox(1, 1, "chkflash", QStringLiteral("Flashlight:"));
    c.chkautocross = grid.checkBox(2, 1, "chkautocross", QStringLiteral("AutoCrosshair:"));
    c.chkcutscenes = grid.checkBox(3, 1, "chkcutscenes", QStringLiteral("Cut Scenes:"));
    c.chkdeathmsg = grid.checkBox(4, 1, "chkdeathmsg", QStringLiteral("Death Msg:"));
    c.chkteamlimit = grid.checkBox(5, 1, "chkteamlimit", QStringLiteral("Team Limit:"));
    c.chkclanmode = grid.checkBox(6, 1, "chkclanmode", QStringLiteral("Enable Clan-Play:"));
    c.chkfootsteps = grid.checkBox(7, 1, "chkfootsteps", QStringLiteral("FootSteps:"));
    // PanelGrid puts column c's caption at grid column 2c and its control at 2c+1, so column 1
    // fills grid columns 2 and 3. The stretch on grid column 4 takes the spare width, which keeps
    // the pairs packed at the left.
    grid.layout()->setColumnStretch(4, 1);

    // The readme column before the file buttons under it, in the order of the Tab key.
    c.Text2 = makeReadmeBox("Text2", c.Frame2);
    c.Label40 = makeLinkCaption("Label40", QString::fromLatin1(WebAddresses::GameSiteCaption), c.Frame2);

    c.Command11 = makeButton("Command11", QStringLiteral("View Autoexec.cfg"), c.Frame2);
    c.Command12 = makeButton("Command12", QStringLiteral("View Config.cfg"), c.Frame2);
    c.Command13 = makeButton("Command13", QStringLiteral("View Listenserver.cfg"), c.Frame2);
    c.Command14 = makeButton("Command14", QStringLiteral("View Server.cfg"), c.Frame2);
    auto* fileButtons = new QHBoxLayout;
    for (QPushButton* button : {c.Command11, c.Command12, c.Command13, c.Command14})
        fileButtons->addWidget(button);
    // The trailing stretch keeps the four buttons at their natural width, pushed to the left.
    fileButtons->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(grid.layout());
    columns->addSpacing(8);
    // Stretch factor 1 gives the readme column all the width left after the grid and the 8-pixel
    // gap.
    columns->addLayout(makeReadmeColumn(c.Frame2, QStringLiteral("Day of Defeat Readme.txt"), c.Text2, c.Label40), 1);

    // Passing Frame2 makes this the panel's top-level layout, which then holds the columns, the
    // warning and the file buttons.
    auto* rows = new QVBoxLayout(c.Frame2);
    rows->addLayout(columns, 1);
    rows->addWidget(
        new QLabel(QStringLiteral("Warning: Editing these files may cause problems with Day of Defeat."), c.Frame2));
    rows->addLayout(fileButtons);
}
