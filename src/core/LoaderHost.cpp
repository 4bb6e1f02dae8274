/*
 * Keeps one main window alive across restarts. start records the event-loop depth, and openWindow
 * builds the window, runs Form_Load and shows it. A restart asked for during Form_Load is handled
 * by openWindow's loop. A restart asked for later waits in restartWhenSafe. m_restarting keeps a
 * replaced window's close from ending the run.
 */
#include "core/LoaderHost.h"

#include "core/ZuravAre_Loader.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace {
constexpr int RestartRetry_ms = 10;

int currentLoopLevel()
{
    return QThread::currentThread()->loopLevel();
}
} // namespace

LoaderHost::LoaderHost(Services& services, const QString& programFolder, QObject* parent)
    : QObject(parent), m_services(services), m_programFolder(programFolder)
{
}

LoaderHost::~LoaderHost() = default;

void LoaderHost::start()
{
    m_baseLoopLevel = currentLoopLevel();
    openWindow();
}

// A dialog shown by the start-up may ask for a restart; the start-up then ends early and the
// window is replaced at once, before it was ever shown.
void LoaderHost::openWindow()
{
    m_opening = true;
    for (;;) {
        m_window = std::make_unique<ZuravAre_Loader>(m_services, m_programFolder);
        connect(m_window.get(), &ZuravAre_Loader::restartRequested, this, &LoaderHost::onRestartRequested);
        connect(m_window.get(), &ZuravAre_Loader::closed, this, &LoaderHost::onWindowClosed);
        m_window->Form_Load();
        if (!m_window->restartPending())
            break;
        closeWindowForRestart();
    }
    m_opening = false;
    m_window->show();
}

void LoaderHost::closeWindowForRestart()
{
    m_restarting = true;
    m_window->close();
    m_restarting = false;
    m_window.reset();
}

void LoaderHost::onRestartRequested()
{
    // During Form_Load, openWindow's loop checks restartPending itself, so no deferred restart is
    // queued.
    if (!m_opening)
        QTimer::singleShot(0, this, &LoaderHost::restartWhenSafe);
}

void LoaderHost::restartWhenSafe()
{
    if (!m_window || !m_window->restartPending() || m_opening || m_finished)
        return;
    // A loop level deeper than the one recorded at start, or an open modal widget, means the
    // window is still busy. The check is retried every 10 ms until both are gone.
    if (currentLoopLevel() > m_baseLoopLevel || QApplication::activeModalWidget()) {
        QTimer::singleShot(RestartRetry_ms, this, &LoaderHost::restartWhenSafe);
        return;
    }
    closeWindowForRestart();
    openWindow();
}

void LoaderHost::onWindowClosed()
{
    // The close made by closeWindowForRestart is not the end of the run, so finished is not
    // emitted for it.
    if (m_restarting)
        return;
    m_finished = true;
    emit finished();
}
