/*
 * Shows one of the panels at a time. The roster column and its totals are shown only with Bot
 * Information. Tab-row labels and Configure menu items are connected so that a click or a menu
 * choice calls showPanel.
 */
#include "core/PanelSwitching.h"

#include "core/ClickableLabel.h"
#include "core/MainControls.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

void showPanel(MainControls& c, Panel panel)
{
    // Every call sets the visibility of all four panels, so whatever was shown before is
    // overwritten: only the panel matching the argument stays visible.
    c.Frame1->setVisible(panel == Panel::BotInformation);
    c.Frame3->setVisible(panel == Panel::BotOptions);
    c.Frame2->setVisible(panel == Panel::DodOptions);
    c.Frame4->setVisible(panel == Panel::DedicatedServer);
    const bool rosterShown = panel == Panel::BotInformation;
    for (QWidget* part : std::initializer_list<QWidget*>{c.lblbotscaption, c.lstbots, c.Command6, c.Command2,
                                                         c.Command1, c.Command8, c.Command10, c.command9, c.Frame5})
        part->setVisible(rosterShown);
}

void connectPanelSwitching(MainControls& c)
{
    // switchTo builds a separate lambda for each panel, capturing the panel by value. c is
    // captured by reference, so MainControls must outlive these connections.
    const auto switchTo = [&c](Panel panel) { return [&c, panel] { showPanel(c, panel); }; };
    // The sender is also the connection's context object, so each connection ends when its label
    // or action is destroyed.
    QObject::connect(c.Label52, &ClickableLabel::clicked, c.Label52, switchTo(Panel::BotInformation));
    QObject::connect(c.Label59, &ClickableLabel::clicked, c.Label59, switchTo(Panel::BotOptions));
    QObject::connect(c.Label60, &ClickableLabel::clicked, c.Label60, switchTo(Panel::DodOptions));
    QObject::connect(c.Label54, &ClickableLabel::clicked, c.Label54, switchTo(Panel::DedicatedServer));
    QObject::connect(c.mnubotconfigure, &QAction::triggered, c.mnubotconfigure, switchTo(Panel::BotInformation));
    QObject::connect(c.mnuzorvobotoptions, &QAction::triggered, c.mnuzorvobotoptions, switchTo(Panel::BotOptions));
    QObject::connect(c.mnudodoptions, &QAction::triggered, c.mnudodoptions, switchTo(Panel::DodOptions));
}
