#pragma once

#include <QObject>

struct LaunchCommand;
struct WindowContext;

// "Play ": re-reads the start map, starts the listen or the dedicated server in the game
// folder and ends the loader's run by closing the main window. When the program cannot be
// started, the user is told and the window stays open. "Show Launch Command" shows the command
// line Play would run now.
class GameLaunch : public QObject {
    Q_OBJECT
public:
    GameLaunch(WindowContext& context, QObject* parent);

public slots:
    void play();
    void showLaunchCommand();

private:
    QString startMapAtLaunch() const;
    LaunchCommand launchCommand(const QString& startMap) const;

    WindowContext& m_context;
};
