#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A terminal that runs a program in its own window: its program, found on the PATH or named by a
// path, and the arguments that come before the program it is to run.
struct TerminalCommand {
    QString program;
    QStringList argumentsBefore;

    bool operator==(const TerminalCommand&) const = default;
};

// The terminals a server's console is opened in, in the order they are tried: the desktop's own
// ("x-terminal-emulator"), the one the TERMINAL variable names, then "gnome-terminal", "konsole"
// and "xterm". terminalVariable is that variable's value; an empty one adds nothing.
QList<TerminalCommand> terminalCommands(const QString& terminalVariable);

// What a terminal is handed to run a server's console: a fixed shell script, with the program and
// its arguments after it as words of their own (the script's positional parameters, never shell
// text). The script runs the program; when it ends with a status other than 0, or by a signal, one
// line says so and the terminal waits for Enter before it closes, so that what the server printed
// last stays readable. The script ends with the program's own status.
QStringList consoleCommand(const QString& program, const QStringList& arguments);

// The file a server's console output is appended to, in the game folder, when no terminal is found.
inline constexpr char ServerConsoleLog[] = "server_console.log";
