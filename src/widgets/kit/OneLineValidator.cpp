/*
 * Joins pasted lines. Text with no line break is accepted untouched; otherwise it is rebuilt
 * without breaks, and the cursor is carried to the matching spot.
 */
#include "widgets/kit/OneLineValidator.h"

#include <algorithm>

namespace {
bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}
} // namespace

QValidator::State OneLineValidator::validate(QString& input, int& cursor) const
{
    if (std::none_of(input.cbegin(), input.cend(), isLineBreak))
        return Acceptable;
    QString joined;
    joined.reserve(input.size());
    int joinedCursor = 0;
    for (qsizetype i = 0; i < input.size();) {
        if (i == cursor)
            joinedCursor = int(joined.size());
        if (!isLineBreak(input[i])) {
            joined += input[i++];
            continue;
        }
        qsizetype end = i;
        while (end < input.size() && isLineBreak(input[end]))
            ++end;
        // A run between text becomes one blank, and a run at the start or end becomes nothing:
        // "a\r\nb" with the cursor at 5 becomes "a b" with the cursor at 3.
        if (i > 0 && end < input.size())
            joined += QLatin1Char(' ');
        if (cursor > i && cursor <= end)
            joinedCursor = int(joined.size());
        i = end;
    }
    if (cursor >= input.size())
        joinedCursor = int(joined.size());
    input = joined;
    cursor = joinedCursor;
    return Acceptable;
}
