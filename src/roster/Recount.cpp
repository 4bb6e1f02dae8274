/*
 * Refreshes the roster labels: recount writes the line count of lstbots, then calctotal counts the
 * data lines of lstbotsdata into the Axis and Allied labels.
 */
#include "roster/Recount.h"

#include "core/DataListBox.h"
#include "core/MainControls.h"
#include "roster/ArmyTotals.h"

#include <QLabel>
#include <QListWidget>

void calctotal(MainControls& controls)
{
    const ArmyTotals totals = countArmies(controls.lstbotsdata->lines());
    controls.lblaxis->setText(QString::number(totals.axis));
    controls.lblallied->setText(QString::number(totals.allied));
}

void recount(MainControls& controls)
{
    controls.lblbotcount->setText(QString::number(controls.lstbots->count()));
    calctotal(controls);
}
