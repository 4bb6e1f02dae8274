/*
 * Reads and writes comma-delimited list files. readListFields walks the text with one position,
 * alternating between reading a field and consuming its separator. listFileText writes one item
 * per CR LF line, quoting an item only where it would not otherwise read back the same.
 */
#include "logic/files/ListFile.h"

#include "logic/text/TextHelpers.h"

#include <algorithm>

namespace {
bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool needsQuotes(const QString& item)
{
    // A comma would split the item, and blanks at either end would be trimmed on reading, so
    // either case needs quotes to read back unchanged.
    return item.contains(QLatin1Char(',')) || (!item.isEmpty() && (isBlank(item.front()) || isBlank(item.back())));
}
} // namespace

QStringList readListFields(const QString& fileText)
{
    const QChar quote = QLatin1Char('"');
    const QChar comma = QLatin1Char(',');
    const qsizetype length = fileText.size();
    QStringList fields;
    qsizetype pos = 0;
    // Because the loop stops at the end of the text, a final line end or a trailing comma starts
    // no empty field: "a," gives only "a".
    while (pos < length) {
        while (pos < length && isBlank(fileText[pos]))
            ++pos;
        if (pos < length && fileText[pos] == quote) {
            const qsizetype close = fileText.indexOf(quote, pos + 1);
            // With no closing quote the field runs to the end of the text and the loop ends.
            const qsizetype end = close < 0 ? length : close;
            fields.append(fileText.mid(pos + 1, end - pos - 1));
            pos = close < 0 ? length : close + 1;
        } else {
            qsizetype end = pos;
            while (end < length && fileText[end] != comma && !isLineEnd(fileText[end]))
                ++end;
            qsizetype kept = end;
            // Trailing blanks are trimmed here, and leading ones were skipped above: "  ab  ,c"
            // gives "ab" and "c".
            while (kept > pos && isBlank(fileText[kept - 1]))
                --kept;
            fields.append(fileText.mid(pos, kept - pos));
            pos = end;
        }
        while (pos < length && isBlank(fileText[pos]))
            ++pos;
        if (pos >= length)
            break;
        // Anything other than a comma or a line end, such as text after a closing quote, is not
        // consumed and is read as the next field: "\"a\"b" gives "a" and "b".
        if (fileText[pos] == comma) {
            ++pos;
        } else if (fileText[pos] == QLatin1Char('\r')) {
            ++pos;
            if (pos < length && fileText[pos] == QLatin1Char('\n'))
                ++pos;
        } else if (fileText[pos] == QLatin1Char('\n')) {
            ++pos;
        }
    }
    return fields;
}

QString listFileText(const QStringList& items, FieldQuoting quoting)
{
    // The text is sized once and written straight into: a roster or a bot.cfg may run to
    // thousands of lines, and appending them one by one costs more than writing the file.
    qsizetype length = 0;
    for (const QString& item : items)
        length += item.size() + 4; // the item, its quotes and its line end
    // Each item reserves the most it can use, its size plus two quotes and CR LF, so writes never
    // pass the end. The truncate then cuts off what went unused: ["ab"] unquoted reserves 6 and
    // keeps 4.
    QString text(length, Qt::Uninitialized);
    QChar* end = text.data();
    const auto put = [&end](QStringView part) { end = std::copy(part.begin(), part.end(), end); };
    for (const QString& item : items) {
        const bool quoted = quoting == FieldQuoting::WhereNeededToSurvive && needsQuotes(item);
        if (quoted)
            put(u"\"");
        put(item);
        if (quoted)
            put(u"\"");
        put(u"\r\n");
    }
    text.truncate(end - text.constData());
    return text;
}
