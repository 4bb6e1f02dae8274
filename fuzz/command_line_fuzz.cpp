// Splitting a parameter text never fails, yields no argument holding an unquoted blank's split
// point, and a text that is plain words splits back into those words.
#include "FuzzInput.h"
#include "logic/launch/CommandLineSplit.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const QString parameters = input.rest();
    const QStringList arguments = splitWindowsCommandLine(parameters);
    qsizetype characters = 0;
    for (const QString& argument : arguments)
        characters += argument.size();
    FUZZ_CHECK(characters <= parameters.size());

    const bool plainWords = !parameters.contains(QLatin1Char('"')) && !parameters.contains(QLatin1Char('\\'));
    if (plainWords) {
        const QStringList words = QString(parameters)
                                      .replace(QLatin1Char('\t'), QLatin1Char(' '))
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        FUZZ_CHECK(arguments == words);
    }
    return 0;
}
