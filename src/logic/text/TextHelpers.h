#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// A blank is a space or a tab: what the file formats skip around their fields, names and values.
inline bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A blank or a line end (CR, LF): what the reading of a number skips wherever it stands.
inline bool isBlankOrLineEnd(QChar c)
{
    return isBlank(c) || c == u'\r' || c == u'\n';
}

// The text without the blanks at its start.
inline QStringView withoutLeadingBlanks(QStringView text)
{
    qsizetype begin = 0;
    while (begin < text.size() && isBlank(text[begin]))
        ++begin;
    return text.mid(begin);
}

// The text without the blanks at either end.
inline QStringView trimBlanks(QStringView text)
{
    text = withoutLeadingBlanks(text);
    qsizetype end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return text.left(end);
}

// Cuts text at the first separator (letter case counts): returns the part before it and leaves the
// part after it in text. Without a separator, returns the whole text and empties text.
QString takeToken(QString& text, const QString& separator);
