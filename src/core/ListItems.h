#pragma once

#include <QStringList>

class QListWidget;

// The texts of a list's items, first to last.
QStringList itemTexts(const QListWidget* list);
