#pragma once

#include <QString>
#include <QStringList>

#include <optional>

enum class Army { Allies, Axis };

// The team number of a bot whose team the game chooses; such a bot always has class 0.
inline constexpr char AutoTeamNumber[] = "0";

// The team number a data line carries for the army.
QString teamNumber(Army army);

// The army's six class entries in class-number order; entry 0 is its random class.
QStringList classEntries(Army army);

// The names file of the army, relative to the game data folder.
QString namesFile(Army army);

// The one entry of the class list while the team is chosen automatically.
inline constexpr char AutoSelecting[] = "Auto Selecting";

// The picture of a class entry, a file in the program's folder. The random-class pictures show
// in the random-class picture, the others in the class picture.
struct ClassPicture {
    QString fileName;
    bool randomClass = false;
};

// Looks the entry up by its text; entries outside the two armies have no picture.
std::optional<ClassPicture> classPicture(const QString& classEntry);
