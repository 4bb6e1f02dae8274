#pragma once

#include <QString>

#include <memory>

class MainWindow;
struct Services;

// A main window with every subsystem installed on its controls: the roster, the configuration
// writers, the launch and shell actions, the editors and the dialogs. Not yet started up.
std::unique_ptr<MainWindow> makeMainWindow(Services& services, const QString& programFolder,
                                           const QString& settingsFile = QString());
