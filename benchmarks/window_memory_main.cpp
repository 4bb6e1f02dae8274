// Starts the program as its own executable does, with the desktop's services, on a program
// folder; ends as soon as the main window is shown. For measuring its peak memory.
//
//   rudeve_window_memory PROGRAM_FOLDER
#include "app/WindowHost.h"
#include "widgets/services/QtServices.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"

#include <QApplication>
#include <QListWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: rudeve_window_memory PROGRAM_FOLDER");
        return 2;
    }
    app.setQuitOnLastWindowClosed(false);

    QtServices desktopServices;
    Services& services = desktopServices.services();

    WindowHost host(services, QString::fromLocal8Bit(argv[1]));
    host.start();
    QCoreApplication::processEvents();
    // A start-up that did not get through (a dialog, a missing roster) measures something else.
    MainWindow* window = host.window();
    return window && window->isVisible() && window->controls().rosterList->count() > 0 ? 0 : 1;
}
