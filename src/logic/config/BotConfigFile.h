#pragma once

#include <QString>

// Where the bot add-on keeps its configuration, under the game folder.
namespace BotConfigFile {
inline constexpr char Folder[] = "dod\\zuravare\\";
inline constexpr char Name[] = "bot.cfg";

inline QString path(const QString& gameFolder)
{
    return gameFolder + QLatin1String(Folder) + QLatin1String(Name);
}
} // namespace BotConfigFile
