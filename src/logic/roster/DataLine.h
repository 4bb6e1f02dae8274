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

// A data line's fields: "addbot", the team, the class and the skill each end at a single blank,
// and the name is all the rest of the line, exactly as stored, blanks included ("addbot 1 0 1  Baker "
// has the name " Baker "). A field the line does not reach is missing.
struct DataLineFields {
    std::optional<QString> team;
    std::optional<QString> classNumber;
    std::optional<QString> skill;
    std::optional<QString> name;
};
DataLineFields parseDataLine(const QString& dataLine);
