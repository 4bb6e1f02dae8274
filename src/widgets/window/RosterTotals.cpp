/*
 * Refreshes the three totals labels: the bot count comes from the shown list's item count, and the
 * Allied and Axis totals from the roster's data lines.
 */
#include "widgets/window/RosterTotals.h"

#include "logic/roster/ArmyTotals.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/window/MainControls.h"

#include <QLabel>
#include <QListWidget>

void recount(MainControls& controls)
{
    controls.botCountLabel->setText(QString::number(controls.rosterList->count()));
    const ArmyTotals totals = countArmies(controls.rosterDataLines->lines());
    controls.axisCountLabel->setText(QString::number(totals.axis));
    controls.alliedCountLabel->setText(QString::number(totals.allied));
}
