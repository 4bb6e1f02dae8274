/*
 * Switches which option panel the main window shows and wires the tabs and menu items to that
 * switch. showPanel sets the visibility of the four panels and of the roster column's controls
 * from one Panel value, so after any call exactly one of the four panels is visible.
 * connectPanelSwitching binds each clickable tab label and each menu action to a showPanel call
 * for its own panel.
 */
#include "widgets/window/PanelSwitching.h"

#include "widgets/kit/ClickableLabel.h"
#include "widgets/window/MainControls.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

void showPanel(MainControls& c, Panel panel)
{
    c.botInformationPanel->setVisible(panel == Panel::BotInformation);
    c.botOptionsPanel->setVisible(panel == Panel::BotOptions);
    c.gameOptionsPanel->setVisible(panel == Panel::GameOptions);
    c.dedicatedServerPanel->setVisible(panel == Panel::DedicatedServer);
    const bool rosterShown = panel == Panel::BotInformation;
    // The roster caption, the list, the six roster buttons and the totals box belong to the Bot
    // Information view and are hidden whenever another panel is shown.
    for (QWidget* part : std::initializer_list<QWidget*>{c.rosterCaption, c.rosterList, c.addBotButton,
                                                         c.removeBotButton, c.updateBotButton, c.fillServerButton,
                                                         c.randomBotButton, c.clearListButton, c.totalsBox})
        part->setVisible(rosterShown);
}

void connectPanelSwitching(MainControls& c)
{
    // switchTo builds one slot per panel, capturing the panel by value and the controls by
    // reference, so MainControls must outlive every connection. Each sender is also the
    // connection's context object, so a connection ends when its tab or action is destroyed.
    const auto switchTo = [&c](Panel panel) { return [&c, panel] { showPanel(c, panel); }; };
    QObject::connect(c.botInformationTab, &ClickableLabel::clicked, c.botInformationTab,
                     switchTo(Panel::BotInformation));
    QObject::connect(c.botOptionsTab, &ClickableLabel::clicked, c.botOptionsTab, switchTo(Panel::BotOptions));
    QObject::connect(c.gameOptionsTab, &ClickableLabel::clicked, c.gameOptionsTab, switchTo(Panel::GameOptions));
    QObject::connect(c.dedicatedServerTab, &ClickableLabel::clicked, c.dedicatedServerTab,
                     switchTo(Panel::DedicatedServer));
    QObject::connect(c.showBotInformationAction, &QAction::triggered, c.showBotInformationAction,
                     switchTo(Panel::BotInformation));
    QObject::connect(c.showBotOptionsAction, &QAction::triggered, c.showBotOptionsAction, switchTo(Panel::BotOptions));
    QObject::connect(c.showGameOptionsAction, &QAction::triggered, c.showGameOptionsAction,
                     switchTo(Panel::GameOptions));
}
