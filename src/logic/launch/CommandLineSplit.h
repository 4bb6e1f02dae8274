#pragma once

#include <QString>
#include <QStringList>

// Splits a parameter text into arguments the way the Windows C runtime splits a command
// line: arguments are separated by blanks; double quotes group blanks into an argument and
// are dropped; inside quotes a doubled quote stands for one quote; backslashes are literal
// except before a quote, where each pair gives one backslash and an odd one makes the quote
// literal.
QStringList splitWindowsCommandLine(const QString& parameters);
