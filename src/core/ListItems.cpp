/*
 * Copies a list widget's item texts, in order, into a string list.
 */
#include "core/ListItems.h"

#include <QListWidget>

QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}
