// The roster's data lines, whatever the roster files held: reading a line's fields never fails;
// the fields it gives, joined back with single blanks behind the line's first word, give the
// whole line again; a line composed from its fields reads back as the same fields; and the
// recount agrees with the fields, never counting more bots than there are lines.
#include "FuzzInput.h"
#include "logic/roster/ArmyTotals.h"
#include "logic/roster/DataLine.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {
const QLatin1Char Blank(' ');

// The fields present, in order; a missing field is never followed by a present one.
QStringList presentFields(const DataLineFields& fields)
{
    QStringList present;
    bool missingSeen = false;
    for (const std::optional<QString>& field : {fields.team, fields.classNumber, fields.skill, fields.name}) {
        if (!field) {
            missingSeen = true;
            continue;
        }
        FUZZ_CHECK(!missingSeen);
        present.append(*field);
    }
    return present;
}

void checkLine(const QString& line, ArmyTotals& expected)
{
    const DataLineFields fields = parseDataLine(line);
    const QStringList present = presentFields(fields);
    const QString joined = (QStringList{line.section(Blank, 0, 0)} + present).join(Blank);
    FUZZ_CHECK(joined == line);
    for (const std::optional<QString>& word : {fields.team, fields.classNumber, fields.skill})
        FUZZ_CHECK(!word || !word->contains(Blank));

    if (present.size() == 4) {
        const BotFields bot{*fields.team, *fields.classNumber, *fields.skill, *fields.name};
        const QString composed = composeDataLine(bot);
        FUZZ_CHECK(!line.startsWith(QLatin1String("addbot ")) || composed == line);
        const DataLineFields again = parseDataLine(composed);
        FUZZ_CHECK(again.team == fields.team && again.classNumber == fields.classNumber &&
                   again.skill == fields.skill && again.name == fields.name);
    }

    if (fields.team == QLatin1String("1"))
        ++expected.allied;
    else if (fields.team == QLatin1String("2"))
        ++expected.axis;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const QStringList lines = input.rest().split(QLatin1Char('\n'));
    ArmyTotals expected;
    for (const QString& line : lines)
        checkLine(line, expected);

    const ArmyTotals totals = countArmies(lines);
    FUZZ_CHECK(totals.allied >= 0 && totals.axis >= 0);
    FUZZ_CHECK(totals.allied + totals.axis <= lines.size());
    FUZZ_CHECK(totals.allied == expected.allied && totals.axis == expected.axis);
    return 0;
}
