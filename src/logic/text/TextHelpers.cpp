/*
 * Implements takeToken: an empty or absent separator returns the whole text and leaves text empty,
 * so "a,b" with "" gives "a,b" and "".
 */
#include "logic/text/TextHelpers.h"

QString takeToken(QString& text, const QString& separator)
{
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator, 0, Qt::CaseSensitive);
    if (at < 0) {
        QString whole = text;
        text.clear();
        return whole;
    }
    const QString before = text.left(at);
    text = text.mid(at + separator.size());
    return before;
}
