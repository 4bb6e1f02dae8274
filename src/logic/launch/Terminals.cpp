/*
 * Supplies the ordered terminals tried for a server console and the argument list one is handed to
 * run it.
 */
#include "logic/launch/Terminals.h"

QList<TerminalCommand> terminalCommands(const QString& terminalVariable)
{
    const QStringList runs{QStringLiteral("-e")};
    QList<TerminalCommand> terminals{{QStringLiteral("x-terminal-emulator"), runs}};
    // The value is trimmed and taken as one program name, with -e assumed; a value of only blanks
    // adds nothing.
    if (!terminalVariable.trimmed().isEmpty())
        terminals.append({terminalVariable.trimmed(), runs});
    // gnome-terminal alone takes -- before the command instead of -e.
    terminals.append({QStringLiteral("gnome-terminal"), {QStringLiteral("--")}});
    terminals.append({QStringLiteral("konsole"), runs});
    terminals.append({QStringLiteral("xterm"), runs});
    return terminals;
}

QStringList consoleCommand(const QString& program, const QStringList& arguments)
{
    // One line, so that the script is one word wherever words are listed a line each.
    const QString script = QStringLiteral(
        "what=; \"$@\"; status=$?; "
        "if [ \"$status\" -gt 128 ]; then what=\"was ended by signal $((status - 128))\"; "
        "elif [ \"$status\" -ne 0 ]; then what=\"stopped with exit status $status\"; fi; "
        "if [ -n \"$what\" ]; then printf '\\n%s %s. Press Enter to close this window. ' \"$1\" \"$what\"; "
        "read -r answer; fi; exit \"$status\"");
    // After the script, "server-console" becomes $0 and the program becomes $1, which the closing
    // message names; "$@" then holds the program with its arguments. Example: status 137 is
    // reported as signal 9.
    return QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), script, QStringLiteral("server-console"),
                       program} +
           arguments;
}
