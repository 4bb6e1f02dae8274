/*
 * Turns the program's argument list into a CommandLineRequest. The toolkit's own options are first
 * removed by withoutToolkitOptions, then the parser set up in the constructor reads the rest. read
 * picks the first task named, and reports a parse error, a stray argument, more than one task, or
 * a --settings that is empty or a folder as a usage error. The settings path it returns is
 * absolute, with native separators.
 */
#include "app/CommandLine.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {
// The options Qt's application objects take out of the arguments for themselves (the platform and
// its plugins, the first window's place, title and icon, the widget style, the X11 display), with
// one dash or two. Those of the first list take a value, as the next argument or after "=".
const QStringList ToolkitOptionsWithValue{"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "session",
                                          "display",
                                          "geometry",
                                          "title",
                                          "icon",
                                          "name",
                                          "visual",
                                          "style",
                                          "stylesheet",
                                          "qmljsdebugger"};
// These take no value and are dropped only on an exact match, so "-reverse=1" is kept.
const QStringList ToolkitFlags{"reverse", "widgetcount", "nograb", "dograb", "testability", "qdevel"};

QStringList withoutToolkitOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The first argument (the program's name), a lone "-" and every argument not starting with
        // '-' are kept as they are.
        if (i == 0 || argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            kept.append(argument);
            continue;
        }
        // "--" and everything after it are kept untouched, so the parser treats them as positional
        // arguments.
        if (argument == QLatin1String("--")) {
            kept.append(arguments.mid(i));
            break;
        }
        // One or two dashes are removed, so "--style=Fusion" gives the option "style=Fusion" and
        // the name "style".
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString name = option.section(QLatin1Char('='), 0, 0);
        if (ToolkitOptionsWithValue.contains(name)) {
            // With the value joined by '=', only this argument is dropped; otherwise the next one
            // goes too, so "-platform offscreen" drops both. When such an option comes last, the
            // skip simply ends the loop.
            if (name == option)
                ++i; // its value
        } else if (!ToolkitFlags.contains(option)) {
            // Options that are unknown here are kept so that the parser reports them.
            kept.append(argument);
        }
    }
    return kept;
}
} // namespace

CommandLine::CommandLine()
    : m_settings(QStringLiteral("settings"),
                 QStringLiteral("Use this settings file instead of the one beside the program; the roster files "
                                "bots.txt and botdata.txt are the ones beside it. A file that is not there yet "
                                "starts from a first run's settings. The window takes it too."),
                 QStringLiteral("file")),
      m_applyConfig(QStringLiteral("apply-config"),
                    QStringLiteral("Write bot.cfg from the stored settings and roster, as Apply Config does, and "
                                   "print its path.")),
      m_restoreDefaults(QStringLiteral("restore-defaults"),
                        QStringLiteral("Write the default bot.cfg, as Restore Defaults does, and print its path.")),
      m_printLaunch(QStringLiteral("print-launch"),
                    QStringLiteral("Print the shell command line that starts what Play starts.")),
      m_play(QStringLiteral("play"),
             QStringLiteral("Start what Play starts, in the foreground and without a terminal window, and exit "
                            "with the game's exit status.")),
      m_help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version and exit."))
{
    m_parser.setApplicationDescription(
        QStringLiteral("Sets up the Zuravare bots for Day of Defeat and starts the game.\n"
                       "Without a task it opens its window. A task works without a display.\n"
                       "Exit status: 0 on success, 1 when the work is refused or fails, 2 for a usage error;\n"
                       "--play exits with the game's own status."));
    m_parser.addOptions({m_settings, m_applyConfig, m_restoreDefaults, m_printLaunch, m_play, m_help, m_version});
}

CommandLineRequest CommandLine::read(const QStringList& arguments)
{
    using Task = CommandLineRequest::Task;
    CommandLineRequest request;
    // The parse result is acted on only after the tasks are read, so a wrong line still tells
    // which task it named.
    const bool parsed = m_parser.parse(withoutToolkitOptions(arguments));

    // Options are looked at even when others are wrong, so that a mistake in a task's command
    // line is told without a window.
    const std::pair<const QCommandLineOption*, Task> tasks[] = {
        {&m_help, Task::ShowHelp},           {&m_version, Task::ShowVersion},
        {&m_applyConfig, Task::ApplyConfig}, {&m_restoreDefaults, Task::RestoreDefaults},
        {&m_printLaunch, Task::PrintLaunch}, {&m_play, Task::Play},
    };
    int tasksNamed = 0;
    // The table's order sets the priority: the first option set becomes the task, while every one
    // set is counted. "--play --help" gives ShowHelp with two tasks named.
    for (const auto& [option, task] : tasks) {
        if (m_parser.isSet(*option)) {
            ++tasksNamed;
            if (request.task == Task::OpenWindow)
                request.task = task;
        }
    }

    if (!parsed) {
        request.usageError = m_parser.errorText();
        return request;
    }
    if (!m_parser.positionalArguments().isEmpty()) {
        request.usageError = QStringLiteral("Unexpected argument '%1'.").arg(m_parser.positionalArguments().first());
        return request;
    }
    // Help and version are answered even when other tasks are named too, so "--help --play" is no
    // usage error.
    if (request.task == Task::ShowHelp || request.task == Task::ShowVersion)
        return request;
    if (tasksNamed > 1) {
        request.usageError =
            QStringLiteral("Name one task: --apply-config, --restore-defaults, --print-launch or --play.");
        return request;
    }
    if (m_parser.isSet(m_settings)) {
        // An empty name (an unset variable in a service's command line) must not fall back to the
        // settings file beside the program: a task would work on another profile's game.
        if (m_parser.value(m_settings).isEmpty()) {
            request.usageError =
                QStringLiteral("--settings names no file; name a settings file, such as zorvobotloader.ini.");
            return request;
        }
        // A relative name is resolved against the current directory.
        const QFileInfo settingsFile(m_parser.value(m_settings));
        // Only a folder is refused; a file that does not exist yet is accepted.
        if (settingsFile.isDir()) {
            request.usageError = QStringLiteral("%1 is a folder; --settings names a settings file, such as %2.")
                                     .arg(QDir::toNativeSeparators(settingsFile.absoluteFilePath()),
                                          QDir::toNativeSeparators(settingsFile.absoluteFilePath() +
                                                                   QStringLiteral("/zorvobotloader.ini")));
            return request;
        }
        request.settingsFile = QDir::toNativeSeparators(settingsFile.absoluteFilePath());
    }
    return request;
}
