// Draws the program's pictures into the folder given on the command line.

#include "Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>

namespace {
struct PictureFile {
    const char* name;
    std::function<QImage()> draw;
};

// The main window shows its pictures stretched over fixed places: a flag over 495 x 330 twips,
// the start-up and class pictures over 3255 x 2295 twips. Saved at those sizes for a screen of
// 96 dots per inch, they are shown there as they stand, without being scaled at every paint.
const QSize FlagPlace(33, 22);
const QSize PicturePlace(217, 153);

QImage stretchedTo(const QImage& picture, QSize place)
{
    return picture.scaled(place, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QList<PictureFile> pictureFiles()
{
    auto classPicture = [](Army army, SoldierClass soldierClass) {
        return [=] { return stretchedTo(drawClassPicture(army, soldierClass), PicturePlace); };
    };
    auto flag = [](Army army) { return [=] { return stretchedTo(drawFlag(army), FlagPlace); }; };
    return {
        {"alliedflag.jpg", flag(Army::Allies)},
        {"axisflag.jpg", flag(Army::Axis)},
        {"Landing_craft.jpg", [] { return stretchedTo(drawLandingCraft(), PicturePlace); }},
        {"allied_para.jpg", classPicture(Army::Allies, SoldierClass::Random)},
        {"allied_light.jpg", classPicture(Army::Allies, SoldierClass::Rifleman)},
        {"allied_medium.jpg", classPicture(Army::Allies, SoldierClass::Sergeant)},
        {"allied_sniper.jpg", classPicture(Army::Allies, SoldierClass::Sniper)},
        {"allied_heavy.jpg", classPicture(Army::Allies, SoldierClass::Support)},
        {"allied_mg.jpg", classPicture(Army::Allies, SoldierClass::MachineGunner)},
        {"Axis_para.jpg", classPicture(Army::Axis, SoldierClass::Random)},
        {"Axis_light.jpg", classPicture(Army::Axis, SoldierClass::Rifleman)},
        {"Axis_medium.jpg", classPicture(Army::Axis, SoldierClass::Sergeant)},
        {"Axis_sniper.jpg", classPicture(Army::Axis, SoldierClass::Sniper)},
        {"Axis_heavy.jpg", classPicture(Army::Axis, SoldierClass::Support)},
        {"Axis_mg.jpg", classPicture(Army::Axis, SoldierClass::MachineGunner)},
        {"kvl.jpg", drawBanner},
        {"dodicon.ico", drawProgramIcon},
        // The same icon for the desktop's application menu.
        {"rirezede-rudeve.png", drawProgramIcon},
    };
}

constexpr int JpegQuality = 92;
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create the folder %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const PictureFile& file : pictureFiles()) {
        const QString path = folder.filePath(QString::fromLatin1(file.name));
        if (!file.draw().save(path, nullptr, JpegQuality)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
