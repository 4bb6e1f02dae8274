#pragma once

#include "logic/settings/SettingsKeys.h"
#include "widgets/files/WidgetFiles.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QMainWindow>

class SettingsSnapshot;

// The main window. It builds every control, runs the start-up that fills them from the settings
// file, the roster files and the game folder, and the close step that writes them back. The
// subsystems that give the controls their behaviour are installed on it from outside. A restart
// request closes it so that a fresh window can take over.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: the executable's folder as text, without a trailing separator, which holds
    // the program's pictures and readme. settingsFile: the profile's settings file, with the roster
    // files beside it; when empty, the one in the program's folder.
    MainWindow(Services& services, const QString& programFolder, const QString& settingsFile = QString(),
               QWidget* parent = nullptr);

    MainControls& controls() { return m_controls; }
    RunValues& values() { return m_values; }
    WindowContext& context() { return m_context; }

    // Reads the settings and files into the controls and the run-wide values. A restart
    // requested by a dialog it shows ends it early.
    void startUp();
    // Writes the option keys and saves the roster, once. Only what the start-up loaded is written
    // back, so a start-up that ended early destroys nothing stored.
    void saveOnClose();

    // Whether a dialog asked for the window to be closed and opened afresh.
    bool restartPending() const { return m_restartPending; }

signals:
    void restartRequested();
    // The window closed, after its close step.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void requestRestart();

    void showNoticeUntilConfirmed();
    void showStoredOptions(const SettingsSnapshot& settings, OptionDefaults defaults);
    void fillChoiceLists();
    void loadPictures();
    void loadRunValues();
    void loadGameFiles();
    void loadRoster();
    template <class List> bool loadRosterList(List* list, const QString& path);
    bool showPathDialog();
    QString botsFile() const;
    QString botDataFile() const;

    Services& m_services;
    MainControls m_controls;
    RunValues m_values;
    WidgetFiles m_files;
    WindowContext m_context;

    // What the start-up loaded, so that the close step writes back nothing else.
    bool m_optionsLoaded = false;
    bool m_botsSavable = false;
    bool m_botDataSavable = false;

    bool m_restartPending = false;
    bool m_saved = false;
    bool m_closed = false;
};
