/*
 * Handles the Random Bot and Fill Server buttons, which the constructor connects. Both read the
 * two name pools first, stop through refuseWhenFull when a drawn bot has no room, draw from the
 * shared random service, append through appendRosterEntries, and end with recount so the labels
 * match the lists. Fill Server gathers every drawn entry before it touches the lists, so they
 * change in one batch.
 */
#include "roster/RandomBots.h"

#include "core/DataListBox.h"
#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/Notify.h"
#include "platform/Services.h"
#include "roster/RandomDraw.h"
#include "roster/Recount.h"
#include "roster/RosterLists.h"
#include "roster/RosterMessages.h"
#include "roster/RosterRoom.h"

#include <QListWidget>
#include <QPushButton>

RandomBots::RandomBots(LoaderContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    connect(m_context.controls.Command10, &QPushButton::clicked, this, &RandomBots::Command10_Click);
    connect(m_context.controls.Command8, &QPushButton::clicked, this, &RandomBots::Command8_Click);
}

// Random Bot.
void RandomBots::Command10_Click()
{
    MainControls& controls = m_context.controls;
    const QStringList alliedPool = controls.lstrandallied->lines();
    const QStringList axisPool = controls.lstrandaxis->lines();
    if (refuseWhenFull())
        return;
    const DrawnBot bot = drawBot(m_context.services.random, alliedPool.size(), axisPool.size());
    appendRosterEntries(controls, {drawnEntry(bot, alliedPool, axisPool)});
    recount(controls);
}

// Fill Server: the bots are drawn first and go into the lists in one batch.
void RandomBots::Command8_Click()
{
    MainControls& controls = m_context.controls;
    const QStringList alliedPool = controls.lstrandallied->lines();
    const QStringList axisPool = controls.lstrandaxis->lines();
    if (refuseWhenFull())
        return;
    // Max Players is read once; changes to the box during the loop have no effect.
    const double limit = maxPlayers(controls);
    QList<RosterEntry> drawn;
    // A do-while always draws at least one bot, which refuseWhenFull has just allowed.
    do {
        const DrawnBot bot = drawBot(m_context.services.random, alliedPool.size(), axisPool.size());
        drawn.append(drawnEntry(bot, alliedPool, axisPool));
    } while (roomForDrawnBot(limit, controls.lstbots->count() + drawn.size()));
    appendRosterEntries(controls, drawn);
    recount(controls);
}

bool RandomBots::refuseWhenFull() const
{
    const MainControls& controls = m_context.controls;
    // Uses the drawn-bot rule, so the roster must be at least two short of Max Players to accept
    // one: 6 lines under 8 pass, 7 do not.
    if (roomForDrawnBot(maxPlayers(controls), controls.lstbots->count()))
        return false;
    showInformation(m_context.services.messages, m_context.window, QString::fromLatin1(RosterMessages::AtMaxPlayers));
    return true;
}
