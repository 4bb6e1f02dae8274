// The list-field reader never fails or loops, and every field it returns is a piece of the
// input: together the fields never hold more characters than the input.
#include "FuzzInput.h"
#include "logic/files/ListFile.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const QString text = input.rest();
    const QStringList fields = readListFields(text);
    qsizetype characters = 0;
    for (const QString& field : fields) {
        characters += field.size();
        FUZZ_CHECK(text.contains(field));
    }
    FUZZ_CHECK(characters <= text.size());
    // Every item written where needed in quotes reads back as itself, unless it holds a quote
    // or a line end, which no field can carry.
    QStringList survivors;
    for (const QString& field : fields) {
        if (!field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r')) &&
            !field.contains(QLatin1Char('\n')))
            survivors.append(field);
    }
    FUZZ_CHECK(readListFields(listFileText(survivors, FieldQuoting::WhereNeededToSurvive)) == survivors);
    return 0;
}
