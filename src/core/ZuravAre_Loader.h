#pragma once

#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/RunValues.h"
#include "settings/Mod1.h"

#include <QMainWindow>

#include <vector>

class OptionControls;
class SettingsSnapshot;
struct ApplicationKey;

// The main window: the hub of the program. It builds every control, runs the start-up that
// fills them from the settings file, the roster files and the game folder, and the close step
// that writes them back. A restart request closes it so that a fresh window can take over.
class ZuravAre_Loader : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: the executable's folder as text, without a trailing separator.
    ZuravAre_Loader(Services& services, const QString& programFolder, QWidget* parent = nullptr);

    MainControls& controls() { return m_controls; }
    RunValues& values() { return m_values; }
    LoaderContext& context() { return m_context; }

    // The start-up: reads the settings and files into the controls and the run-wide values.
    // A restart requested by a dialog it shows ends it early.
    void Form_Load();
    // The close step: writes the option keys and saves the roster, once. Only what the
    // start-up loaded is written back, so a start-up that ended early destroys nothing stored.
    void Form_Unload();
    // Recounts the Allied and Axis totals of the roster.
    void calctotal();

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

    QString readApplicationKey(const ApplicationKey& key) const;
    static QString readApplicationKey(const SettingsSnapshot& settings, const ApplicationKey& key);
    void readControlKeys(const OptionControls& options, const SettingsSnapshot& settings, bool beforeStartMap);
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
    Mod1 m_files;
    LoaderContext m_context;

    // What the start-up loaded, so that the close step writes back nothing else.
    std::vector<bool> m_keyLoaded;
    bool m_botsSavable = false;
    bool m_botDataSavable = false;

    bool m_restartPending = false;
    bool m_unloaded = false;
    bool m_closed = false;
};
