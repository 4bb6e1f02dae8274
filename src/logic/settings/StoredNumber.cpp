/*
 * Checks the trimmed text against a strict number pattern before converting, so "2x" gives nothing
 * though classicValue alone would read 2.
 */
#include "logic/settings/StoredNumber.h"

#include "logic/text/ClassicNumber.h"

#include <QRegularExpression>

std::optional<long long> storedWholeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?$)"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    return roundHalfEven(classicValue(trimmed));
}
