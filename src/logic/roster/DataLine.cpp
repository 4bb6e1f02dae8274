#include "logic/roster/DataLine.h"

#include <QStringList>

QString composeDataLine(const BotFields& bot)
{
    return QStringList{QStringLiteral("addbot"), bot.team, bot.classNumber, bot.skill, bot.name}.join(QLatin1Char(' '));
}

DataLineFields parseDataLine(const QString& dataLine)
{
    const QStringList fields = dataLine.split(QLatin1Char(' '));
    const auto field = [&fields](qsizetype index) -> std::optional<QString> {
        if (index < fields.size())
            return fields[index];
        return std::nullopt;
    };
    return {field(1), field(2), field(3), field(4)};
}
