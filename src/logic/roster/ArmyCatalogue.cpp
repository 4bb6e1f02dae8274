/*
 * Keeps each army's six class entries and their picture files in class-number order. The class
 * lists and picture lookups are answered from these tables. teamNumber, classEntries and namesFile
 * each choose by army, Allies or else Axis, while classPicture searches both tables.
 */
#include "logic/roster/ArmyCatalogue.h"

#include <array>

namespace {
struct CatalogueRow {
    const char* entry; // UTF-8: the Axis class names have umlauts
    const char* picture;
};

using ArmyClasses = std::array<CatalogueRow, 6>;

// The row index is the class number, and row 0 is the army's random class.
constexpr ArmyClasses AlliedClasses{{
    {"Random Allied", "allied_para.jpg"},
    {"Rifle Man", "allied_light.jpg"},
    {"Sargeant", "allied_medium.jpg"},
    {"Sniper", "allied_sniper.jpg"},
    {"Support Infantry", "allied_heavy.jpg"},
    {"Machine Gunner", "allied_mg.jpg"},
}};

constexpr ArmyClasses AxisClasses{{
    {"Random Axis", "Axis_para.jpg"},
    {"Grenadier", "Axis_light.jpg"},
    {"Unteroffizier", "Axis_medium.jpg"},
    {"Scharfsch\u00fctze", "Axis_sniper.jpg"},
    {"Scharf\u00fchrer", "Axis_heavy.jpg"},
    {"MG-Sch\u00fctze", "Axis_mg.jpg"},
}};

const ArmyClasses& classesOf(Army army)
{
    // Any army value other than Allies gets the Axis table.
    return army == Army::Allies ? AlliedClasses : AxisClasses;
}
} // namespace

QString teamNumber(Army army)
{
    // Team "1" is returned for Allies and "2" for anything else; the automatic team "0" never
    // comes from here.
    return army == Army::Allies ? QStringLiteral("1") : QStringLiteral("2");
}

QStringList classEntries(Army army)
{
    QStringList entries;
    for (const CatalogueRow& row : classesOf(army))
        entries.append(QString::fromUtf8(row.entry));
    return entries;
}

QString namesFile(Army army)
{
    return army == Army::Allies ? QStringLiteral("zuravare\\allied_names.txt")
                                : QStringLiteral("zuravare\\axis_names.txt");
}

std::optional<ClassPicture> classPicture(const QString& classEntry)
{
    // Allied rows are searched before Axis rows. A text matching no row, "Auto Selecting" among
    // them, yields nothing.
    for (const ArmyClasses* classes : {&AlliedClasses, &AxisClasses}) {
        for (std::size_t number = 0; number < classes->size(); ++number) {
            const CatalogueRow& row = (*classes)[number];
            if (classEntry == QString::fromUtf8(row.entry))
                return ClassPicture{QString::fromLatin1(row.picture), number == 0};
        }
    }
    return std::nullopt;
}
