/*
 * Builds the "Dedicated Server Options" panel as a two-column grid of check boxes and text boxes,
 * keeping each control in its member of c.
 */
#include "core/MainControls.h"
#include "core/PanelGrid.h"
#include "core/Twips.h"
#include "core/WindowParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

void buildDedicatedServerPanel(MainControls& c, QWidget* surface)
{
    c.Frame4 =
        makePanel("Frame4", QStringLiteral("Dedicated Server Options"), surface, twipsRect(120, 480, 10095, 3015));
    PanelGrid grid(c.Frame4);

    c.chkdserver = grid.checkBox(0, 0, "chkdserver", QStringLiteral("Start Game as Dedicated Server:"));
    c.chkaddcommand = grid.checkBox(1, 0, "chkaddcommand", QStringLiteral("Execute Additional Commands:"));
    c.chksecure = grid.checkBox(2, 0, "chksecure", QStringLiteral("Secure Server:"));
    c.chklan = grid.checkBox(3, 0, "chklan", QStringLiteral("Enable Lan:"));

    c.txtmaxbots = grid.textBox(0, 1, "txtmaxbots", QStringLiteral("Max Bots:"));
    c.txtminbots = grid.textBox(1, 1, "txtminbots", QStringLiteral("Min Bots:"));
    c.txtpassword = grid.textBox(2, 1, "txtpassword", QStringLiteral("Select Password:"));
    // The password box starts disabled; nothing in this function enables it.
    c.txtpassword->setEnabled(false);

    grid.layout()->setHorizontalSpacing(12);
    // Row 4 and column 4, past the used ones, take the spare space, so the grid stays packed at
    // the top left.
    grid.layout()->setRowStretch(4, 1);
    grid.layout()->setColumnStretch(4, 1);
    c.Frame4->setLayout(grid.layout());
}
