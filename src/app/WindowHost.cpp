/*
 * Owns the main window from its first start-up to the end of the run and replaces it on a restart.
 * start records the event-loop level it runs at, then opens the window. A restart request is
 * queued and retried until no nested loop or modal dialog is active. The old window is closed with
 * m_restarting set, so its closed signal does not end the run, and a fresh window opens. Only a
 * close outside a restart emits finished.
 */
#include "app/WindowHost.h"

#include "app/ProfileWarning.h"
#include "app/Subsystems.h"
#include "logic/profile/ProfileFiles.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainWindow.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace {
constexpr int RestartRetry_ms = 10;

// loopLevel counts this thread's nested event loops, so a dialog's exec raises it above the level
// start recorded.
int currentLoopLevel()
{
    return QThread::currentThread()->loopLevel();
}
} // namespace

WindowHost::WindowHost(Services& services, const QString& programFolder, const QString& settingsFile, QObject* parent)
    : QObject(parent), m_services(services), m_programFolder(programFolder), m_settingsFile(settingsFile)
{
}

WindowHost::~WindowHost() = default;

void WindowHost::start()
{
    m_baseLoopLevel = currentLoopLevel();
    warnWhenProfileCannotBeSaved(m_services.messages,
                                 m_settingsFile.isEmpty() ? settingsFileInFolder(m_programFolder) : m_settingsFile);
    openWindow();
}

// A dialog shown by the start-up may ask for a restart; the start-up then ends early and the
// window is replaced at once, before it was ever shown.
void WindowHost::openWindow()
{
    // While this is set, onRestartRequested queues nothing; a restart asked for during start-up is
    // handled by the loop below instead.
    m_opening = true;
    for (;;) {
        m_window = makeMainWindow(m_services, m_programFolder, m_settingsFile);
        connect(m_window.get(), &MainWindow::restartRequested, this, &WindowHost::onRestartRequested);
        connect(m_window.get(), &MainWindow::closed, this, &WindowHost::onWindowClosed);
        m_window->startUp();
        if (!m_window->restartPending())
            break;
        closeWindowForRestart();
    }
    m_opening = false;
    m_window->show();
}

void WindowHost::closeWindowForRestart()
{
    m_restarting = true;
    m_window->close();
    m_restarting = false;
    m_window.reset();
}

void WindowHost::onRestartRequested()
{
    if (!m_opening)
        QTimer::singleShot(0, this, &WindowHost::restartWhenSafe);
}

void WindowHost::restartWhenSafe()
{
    if (!m_window || !m_window->restartPending() || m_opening || m_finished)
        return;
    // A nested loop or an open modal dialog means the window is still in use, so the check is
    // tried again after 10 ms.
    if (currentLoopLevel() > m_baseLoopLevel || QApplication::activeModalWidget()) {
        QTimer::singleShot(RestartRetry_ms, this, &WindowHost::restartWhenSafe);
        return;
    }
    closeWindowForRestart();
    openWindow();
}

void WindowHost::onWindowClosed()
{
    if (m_restarting)
        return;
    m_finished = true;
    emit finished();
}
