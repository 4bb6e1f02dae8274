#include "logic/launch/Terminals.h"

QList<TerminalCommand> terminalCommands(const QString& terminalVariable)
{
    const QStringList runs{QStringLiteral("-e")};
    QList<TerminalCommand> terminals{{QStringLiteral("x-terminal-emulator"), runs}};
    if (!terminalVariable.trimmed().isEmpty())
        terminals.append({terminalVariable.trimmed(), runs});
    terminals.append({QStringLiteral("gnome-terminal"), {QStringLiteral("--")}});
    terminals.append({QStringLiteral("konsole"), runs});
    terminals.append({QStringLiteral("xterm"), runs});
    return terminals;
}
