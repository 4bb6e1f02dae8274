#pragma once

struct MainControls;
struct RunValues;
struct Services;
class Mod1;
class QWidget;

// What the parts of the main window share: its controls, its run-wide values, the desktop
// services, the file procedures, and the window itself as the parent of messages and dialogs.
struct LoaderContext {
    MainControls& controls;
    RunValues& values;
    Services& services;
    Mod1& files;
    QWidget* window;
};
