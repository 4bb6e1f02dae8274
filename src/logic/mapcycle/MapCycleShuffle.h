#pragma once

#include <QStringList>

// The map cycle's "Randomize": one target position p is drawn for the whole list, then every
// entry, taken by its index from first to last, is removed and put back at p. The outcome is
// one of as many fixed rearrangements as the list has entries: p = 0 reverses the list, two
// entries are always swapped, one entry or none stays as it is.

// p for a list whose last index is lastIndex, from a draw r in [0, 1): lastIndex * r computed in
// single precision and rounded the classic way (seven significant digits, halves to even).
qsizetype randomTargetPosition(qsizetype lastIndex, float r);

// The entries after every one of them has been moved to targetPosition in turn. A position
// outside the list leaves it as it is.
QStringList shuffledToPosition(QStringList entries, qsizetype targetPosition);
