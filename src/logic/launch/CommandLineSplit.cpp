/*
 * Turns one parameter text into an argument list in a single left-to-right scan: blanks are
 * skipped between arguments, then characters are gathered into one argument until an unquoted
 * blank, with runs of backslashes and quotes handled as they come.
 */
#include "logic/launch/CommandLineSplit.h"

#include "logic/text/TextHelpers.h"

QStringList splitWindowsCommandLine(const QString& parameters)
{
    const QChar quote = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');
    QStringList arguments;
    qsizetype i = 0;
    const qsizetype length = parameters.size();
    while (true) {
        while (i < length && isBlank(parameters[i]))
            ++i;
        // Trailing blanks end the loop here, so an empty text or one of only blanks gives an empty
        // list, not one empty argument.
        if (i >= length)
            break;
        QString argument;
        bool inQuotes = false;
        while (i < length && (inQuotes || !isBlank(parameters[i]))) {
            const QChar c = parameters[i];
            if (c == backslash) {
                qsizetype count = 0;
                while (i < length && parameters[i] == backslash) {
                    ++count;
                    ++i;
                }
                // Example: three backslashes then a quote give one backslash (3 / 2) and a literal
                // quote, which is consumed; two backslashes then a quote give one backslash and
                // leave the quote to switch quoting.
                if (i < length && parameters[i] == quote) {
                    argument += QString(count / 2, backslash);
                    if (count % 2 == 1) {
                        argument += quote;
                        ++i;
                    }
                } else {
                    argument += QString(count, backslash);
                }
            } else if (c == quote) {
                // A doubled quote counts only inside quotes; outside, the first quote opens
                // quoting, so a bare "" yields an empty argument that is still appended.
                if (inQuotes && i + 1 < length && parameters[i + 1] == quote) {
                    argument += quote;
                    i += 2;
                } else {
                    inQuotes = !inQuotes;
                    ++i;
                }
            } else {
                argument += c;
                ++i;
            }
        }
        arguments.append(argument);
    }
    return arguments;
}
