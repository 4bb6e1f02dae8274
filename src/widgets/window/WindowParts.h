#pragma once

struct MainControls;
class QMainWindow;
class QWidget;

// The builders of the main window's parts. Each creates its controls on the window's surface
// (or menu bar), gives each its object name and stores it in its member of MainControls.
void buildTabRow(MainControls& controls, QWidget* surface);
void buildBotInformationPanel(MainControls& controls, QWidget* surface);
void buildBotOptionsPanel(MainControls& controls, QWidget* surface);
void buildGameOptionsPanel(MainControls& controls, QWidget* surface);
void buildDedicatedServerPanel(MainControls& controls, QWidget* surface);
void buildRosterColumn(MainControls& controls, QWidget* surface);
void buildActionButtons(MainControls& controls, QWidget* surface);
void buildHiddenLists(MainControls& controls, QWidget* surface);
void buildMainMenu(MainControls& controls, QMainWindow* window);
