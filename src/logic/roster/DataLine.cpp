#include "logic/roster/DataLine.h"

#include <QStringList>

QString composeDataLine(const BotFields& bot)
{
    return QStringList{QStringLiteral("addbot"), bot.team, bot.classNumber, bot.skill, bot.name}.join(QLatin1Char(' '));
}

DataLineFields parseDataLine(const QString& dataLine)
{
    // "addbot", the team, the class and the skill each end at a blank; the name is the rest.
    DataLineFields fields;
    std::optional<QString>* const wordFields[] = {nullptr, &fields.team, &fields.classNumber, &fields.skill};
    qsizetype start = 0;
    for (std::optional<QString>* field : wordFields) {
        const qsizetype blank = dataLine.indexOf(QLatin1Char(' '), start);
        if (field)
            *field = dataLine.mid(start, blank < 0 ? -1 : blank - start);
        if (blank < 0)
            return fields;
        start = blank + 1;
    }
    fields.name = dataLine.mid(start);
    return fields;
}
