// Writes pictures of the main window's four panels and of every dialog, for the README.
//
// usage: rudeve_screenshots <program folder> <output folder>
//
// The program folder holds the pictures, the readme and a settings file that points at a game
// folder, as an installed program's folder does. tools/screenshots lays one out and runs this.

#include "ScreenshotTour.h"

#include "widgets/services/QtServices.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <output folder>\n", argv[0]);
        return 2;
    }
    app.setQuitOnLastWindowClosed(false);

    QtServices desktopServices;
    Services& services = desktopServices.services();

    const QString programFolder = QDir::toNativeSeparators(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    ScreenshotTour tour(services, programFolder, QDir(QString::fromLocal8Bit(argv[2])));
    QObject::connect(&tour, &ScreenshotTour::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    // The window starts inside the event loop, as in the program, so its dialogs can be shown.
    QTimer::singleShot(0, &tour, &ScreenshotTour::run);
    return app.exec();
}
