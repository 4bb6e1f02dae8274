#include "core/LoaderHost.h"
#include "platform/ClockSeededRandom.h"
#include "platform/QtDesktopOpener.h"
#include "platform/QtFolderBrowser.h"
#include "platform/QtMessageService.h"
#include "platform/QtProgramLauncher.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDir>
#include <QMetaObject>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A restart closes the window before its successor opens; only the host ends the program.
    app.setQuitOnLastWindowClosed(false);

    QtMessageService messages;
    QtFolderBrowser folders;
    QtDesktopOpener desktop;
    QtProgramLauncher launcher;
    ClockSeededRandom random;
    Services services{messages, folders, desktop, launcher, random};

    LoaderHost host(services, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    QObject::connect(&host, &LoaderHost::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // The window starts inside the program's event loop, the level at which restarts happen.
    QMetaObject::invokeMethod(&host, &LoaderHost::start, Qt::QueuedConnection);
    return app.exec();
}
