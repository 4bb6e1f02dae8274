#pragma once

#include <functional>

struct MainControls;
struct RunValues;
struct Services;
class WidgetFiles;
class QWidget;

// What the parts of the main window share: its controls, its run-wide values, the desktop
// services, the file procedures, the window itself as the parent of messages and dialogs, and
// the request to restart the window (close it, then open it afresh from the settings file).
struct WindowContext {
    MainControls& controls;
    RunValues& values;
    Services& services;
    WidgetFiles& files;
    QWidget* window;
    std::function<void()> requestRestart;
};
