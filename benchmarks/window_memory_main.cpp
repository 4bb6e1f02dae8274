// Starts the program as its own executable does, with the desktop's services, on a program
// folder; ends as soon as the main window is shown. For measuring its peak memory.
//
//   rudeve_window_memory PROGRAM_FOLDER
#include "core/LoaderHost.h"
#include "core/MainControls.h"
#include "core/ZuravAre_Loader.h"
#include "platform/QtServices.h"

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

    LoaderHost host(services, QString::fromLocal8Bit(argv[1]));
    host.start();
    QCoreApplication::processEvents();
    // A start-up that did not get through (a dialog, a missing roster) measures something else.
    ZuravAre_Loader* window = host.window();
    return window && window->isVisible() && window->controls().lstbots->count() > 0 ? 0 : 1;
}
