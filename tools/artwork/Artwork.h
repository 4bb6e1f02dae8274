#pragma once

#include <QImage>

// The program's own pictures, each drawn from scratch.

enum class Army { Allies, Axis };

// The six classes of an army, in the order of the class list.
enum class SoldierClass { Random, Rifleman, Sergeant, Sniper, Support, MachineGunner };

QImage drawFlag(Army army);
QImage drawClassPicture(Army army, SoldierClass soldierClass);
QImage drawLandingCraft();
QImage drawBanner();
QImage drawProgramIcon();
