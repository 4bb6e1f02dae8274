#pragma once

#include <QStringList>

class QComboBox;
class QListWidget;

// The texts of a list's items, first to last.
QStringList itemTexts(const QListWidget* list);

// Adds choices to a combo box after its others, as the classic combo box does: the choice and
// the text shown stay as they were. A box over a plain list of texts takes a long list in one
// step; any other gets an item made for each text.
void appendChoices(QComboBox* box, const QStringList& choices);

// The row the user has chosen: the current row when it is selected, otherwise -1. The current row
// stays when a Ctrl+click takes its selection away.
int selectedRow(const QListWidget* list);

// Moves the selected entry one place up or down and keeps it selected; nothing happens at the
// list's end or when no entry is selected.
void moveSelectedEntryUp(QListWidget* list);
void moveSelectedEntryDown(QListWidget* list);
