#include "app/WindowHost.h"
#include "widgets/services/QtServices.h"

#include <QApplication>
#include <QDir>
#include <QMetaObject>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A restart closes the window before its successor opens; only the host ends the program.
    app.setQuitOnLastWindowClosed(false);

    QtServices desktopServices;
    Services& services = desktopServices.services();

    WindowHost host(services, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    QObject::connect(&host, &WindowHost::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // The window starts inside the program's event loop, the level at which restarts happen.
    QMetaObject::invokeMethod(&host, &WindowHost::start, Qt::QueuedConnection);
    return app.exec();
}
