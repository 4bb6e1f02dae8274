#pragma once

#include "widgets/editors/FileEditorDialog.h"
#include "widgets/files/WidgetFiles.h"

class FileListBox;
class QListWidget;
class RandomSource;

// What the map cycle editor works on.
struct MapCycleFolders {
    QString installedMaps;    // the maps folder the main window found, "" when it found none
    QString gameFolder;       // the game folder as the settings file holds it now
    QString settingsFilePath; // where the start map is kept
};

// "Map Cycle Editor": edits the order of maps the server plays. Entry 0 of the cycle is the start
// map, kept in the settings file; the entries after it are the lines of the game's map cycle
// file. Lists the installed maps to add from and, for information, the installed waypoints. The
// start map is drawn in bold, and a map with no waypoint file in grey, each with a tooltip that
// says why.
class MapCycleEditor final : public FileEditorDialog {
    Q_OBJECT
public:
    MapCycleEditor(const MapCycleFolders& folders, const QString& startMap, MessageService& messages,
                   RandomSource& random, QWidget* parent);

signals:
    // OK saved the cycle: its start map, and the maps of the cycle file as they read back.
    void cycleSaved(const QString& startMap, const QStringList& cycle);

protected:
    bool saveFiles() override;
    void afterConfirmedSave() override;

private:
    void buildLayout();
    void addSelectedMap();
    void addAllMaps();
    void removeSelectedEntries();
    void randomize();

    WidgetFiles m_files;
    RandomSource& m_random;
    QString m_settingsFilePath;
    QString m_cycleFile;
    FileListBox* m_installedMaps;
    FileListBox* m_waypoints;
    QListWidget* m_cycle;
};
