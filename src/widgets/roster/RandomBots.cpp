/*
 * Adds bots with drawn names to the roster, either one per press or until the server is full. Both
 * buttons go through addDrawnBots, which refuses when no room is left, draws every bot first,
 * appends them in one batch and then recounts the totals once.
 */
#include "widgets/roster/RandomBots.h"

#include "logic/roster/RandomDraw.h"
#include "logic/roster/RosterMessages.h"
#include "logic/roster/RosterRoom.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/roster/RosterLists.h"
#include "widgets/services/Messages.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RosterTotals.h"
#include "widgets/window/WindowContext.h"

#include <QListWidget>
#include <QPushButton>

RandomBots::RandomBots(WindowContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(m_context.controls.randomBotButton, &QPushButton::clicked, this, &RandomBots::addRandomBot);
    connect(m_context.controls.fillServerButton, &QPushButton::clicked, this, &RandomBots::fillServer);
}

void RandomBots::addRandomBot()
{
    addDrawnBots(Amount::OneBot);
}

void RandomBots::fillServer()
{
    addDrawnBots(Amount::UntilFull);
}

// The bots are drawn first and go into the lists in one batch.
void RandomBots::addDrawnBots(Amount amount)
{
    MainControls& controls = m_context.controls;
    const QStringList alliedPool = offeredNames(controls.alliedNamePool->lines());
    const QStringList axisPool = offeredNames(controls.axisNamePool->lines());
    // When the roster leaves no room for one bot, this shows the at-max-players message and adds
    // nothing. The loop below relies on that check, since it always draws at least one bot.
    if (refuseWhenFull())
        return;
    const double limit = maxPlayers(controls);
    QList<RosterEntry> drawn;
    do {
        const DrawnBot bot = drawBot(m_context.services.random, alliedPool.size(), axisPool.size());
        drawn.append(drawnEntry(bot, alliedPool, axisPool));
    } while (amount == Amount::UntilFull && roomForDrawnBot(limit, controls.rosterList->count() + drawn.size()));
    appendRosterEntries(controls, drawn);
    recount(controls);
}

bool RandomBots::refuseWhenFull() const
{
    const MainControls& controls = m_context.controls;
    if (roomForDrawnBot(maxPlayers(controls), controls.rosterList->count()))
        return false;
    showInformation(m_context.services.messages, m_context.window, QString::fromLatin1(RosterMessages::AtMaxPlayers));
    return true;
}
