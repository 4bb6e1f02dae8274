#pragma once

#include <QObject>
#include <QString>

#include <memory>

struct Services;
class MainWindow;

// Keeps the program's one main window and carries out its restarts: the window closes (its
// close step saves) and a fresh one runs its start-up from the files. A restart asked for from
// inside a dialog waits until that dialog's loop has returned to the level start() ran at, so
// no window is replaced under a dialog that is still open.
class WindowHost : public QObject {
    Q_OBJECT
public:
    // The window's program folder and settings file as MainWindow takes them.
    WindowHost(Services& services, const QString& programFolder, const QString& settingsFile = QString(),
               QObject* parent = nullptr);
    ~WindowHost() override;

    MainWindow* window() const { return m_window.get(); }

    // Warns when the profile cannot be saved (see ProfileWarning.h), then creates the window, runs
    // its start-up and shows it. Call it from the event loop that the program runs in (a test may
    // call it with no loop running).
    void start();

signals:
    // The window closed without a restart: the program's run is over.
    void finished();

private:
    void openWindow();
    void closeWindowForRestart();
    void onRestartRequested();
    void restartWhenSafe();
    void onWindowClosed();

    Services& m_services;
    QString m_programFolder;
    QString m_settingsFile;
    std::unique_ptr<MainWindow> m_window;
    int m_baseLoopLevel = 0;
    bool m_opening = false;
    bool m_restarting = false;
    bool m_finished = false;
};
