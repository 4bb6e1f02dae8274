#pragma once

#include <QStringList>

// The content bot.cfg is put back to by Restore Defaults: eleven lines, two of them empty.
QStringList defaultBotConfigLines();
