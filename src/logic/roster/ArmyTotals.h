#pragma once

#include <QStringList>

struct ArmyTotals {
    int allied = 0;
    int axis = 0;
};

// Counts the data lines whose team field (the second single-space-separated field) is "1"
// (Allied) or "2" (Axis). Lines with other teams or too few fields count for neither.
ArmyTotals countArmies(const QStringList& dataLines);
