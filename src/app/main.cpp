#include "app/CommandLine.h"
#include "app/ParentConsole.h"
#include "app/TaskRun.h"
#include "app/WindowHost.h"
#include "widgets/services/QtServices.h"

#include <QApplication>
#include <QDir>
#include <QMetaObject>

namespace {
QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

int runWindow(const QString& settingsFile)
{
    // A restart closes the window before its successor opens; only the host ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QtServices desktopServices;
    Services& services = desktopServices.services();

    WindowHost host(services, programFolder(), settingsFile);
    QObject::connect(&host, &WindowHost::finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // The window starts inside the program's event loop, the level at which restarts happen.
    QMetaObject::invokeMethod(&host, &WindowHost::start, Qt::QueuedConnection);
    return QApplication::exec();
}
} // namespace

int main(int argc, char* argv[])
{
    useParentConsole();
    QCoreApplication::setApplicationVersion(QStringLiteral(RUDEVE_VERSION));
    CommandLine commandLine;
    // What the command line asks for is decided from the arguments as they came, before any
    // application object exists: only the window needs a display, so a task, --help, --version
    // and a usage error are done without one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!commandLine.read(arguments).opensWindow()) {
        QCoreApplication app(argc, argv);
        // Read again as the application object has them, which on Windows keeps every letter.
        return runTask(commandLine.read(QCoreApplication::arguments()), commandLine, programFolder());
    }

    QApplication app(argc, argv);
    const CommandLineRequest request = commandLine.read(QCoreApplication::arguments());
    if (!request.opensWindow())
        return runTask(request, commandLine, programFolder());
    return runWindow(request.settingsFile);
}
