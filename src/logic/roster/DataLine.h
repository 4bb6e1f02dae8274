#pragma once

#include <QString>

#include <optional>

// The fields of a bot as the bot add-on's "addbot" command takes them. Skill and name are
// kept as typed; the numbers are decimal text.
struct BotFields {
    QString team;
    QString classNumber;
    QString skill;
    QString name;
};

// The data line of a roster entry: "addbot", team, class, skill and name joined by single
// blanks, with no quoting.
QString composeDataLine(const BotFields& bot);

// A data line split at every single blank. A field the line does not reach is missing; the name
// is the fifth field alone, so a name with blanks comes back as its first word.
struct DataLineFields {
    std::optional<QString> team;
    std::optional<QString> classNumber;
    std::optional<QString> skill;
    std::optional<QString> name;
};
DataLineFields parseDataLine(const QString& dataLine);
