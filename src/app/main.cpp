#include "app/CommandLine.h"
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
    QCoreApplication::setApplicationVersion(QStringLiteral(RUDEVE_VERSION));
    CommandLine commandLine;
    // A first look at the arguments as they came, before any application object exists: a task
    // is done without a window, and so without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (commandLine.read(arguments).task != CommandLineRequest::Task::OpenWindow) {
        QCoreApplication app(argc, argv);
        return runTask(commandLine.read(QCoreApplication::arguments()), commandLine, programFolder());
    }

    QApplication app(argc, argv);
    // The window's own options are read once Qt has taken out the ones it knows.
    const CommandLineRequest request = commandLine.read(QCoreApplication::arguments());
    if (request.task != CommandLineRequest::Task::OpenWindow || !request.usageError.isEmpty())
        return runTask(request, commandLine, programFolder());
    return runWindow(request.settingsFile);
}
