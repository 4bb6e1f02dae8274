/*
 * Renders a launch as one line a user could type. On Windows this is a cd /d to the folder
 * followed by the quoted program and its parameters. Elsewhere it is a cd and exec of the program
 * and arguments that programStartOffWindows chooses, with each word shell-quoted. launchLine picks
 * the form at compile time.
 */
#include "logic/launch/LaunchLine.h"

#include <algorithm>

namespace {
bool isTakenLiterally(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           QStringView(u"_@%+=:,./-").contains(c);
}
} // namespace

QString shellWord(const QString& word)
{
    // An empty word fails the first test and becomes '', so the shell still sees an argument.
    if (!word.isEmpty() && std::all_of(word.cbegin(), word.cend(), isTakenLiterally))
        return word;
    QString quoted = word;
    // A single quote cannot be escaped inside single quotes, so each one closes the quote, adds an
    // escaped quote and reopens: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString shellLaunchLine(const ProgramStart& start)
{
    QStringList words{shellWord(start.program)};
    for (const QString& argument : start.arguments)
        words.append(shellWord(argument));
    return QLatin1String("cd ") + shellWord(start.workingFolder) + QLatin1String(" && exec ") +
           words.join(QLatin1Char(' '));
}

QString windowsCommandLine(const QString& program, const QString& parameters)
{
    const QString quotedProgram = QLatin1Char('"') + program + QLatin1Char('"');
    // An empty text adds nothing, giving just the quoted program; a text that already starts with
    // a blank gets no second one.
    if (parameters.isEmpty() || parameters.startsWith(QLatin1Char(' ')))
        return quotedProgram + parameters;
    return quotedProgram + QLatin1Char(' ') + parameters;
}

QString windowsLaunchLine(const LaunchCommand& command)
{
    return QLatin1String("cd /d \"") + command.workingFolder + QLatin1String("\" && ") +
           windowsCommandLine(command.program, command.parameters);
}

std::optional<QString> launchLine(const LaunchCommand& command)
{
#ifdef Q_OS_WIN
    return windowsLaunchLine(command);
#else
    const auto plan = programStartOffWindows(command.program, command.parameters, command.workingFolder);
    if (const ProgramStart* start = std::get_if<ProgramStart>(&plan))
        return shellLaunchLine(*start);
    // When the plan is a StartRefusal there is no line, and the refusal's reason is not passed on.
    return std::nullopt;
#endif
}
