#pragma once

#include "editors/FileEditorDialog.h"
#include "settings/Mod1.h"

struct LoaderContext;
class FileListBox;
class QListWidget;

// "Map Cycle Editor": edits the order of maps the server plays. Entry 0 of the cycle is the start
// map, kept in the settings file; the entries after it are the lines of the game's map cycle
// file. Lists the installed maps to add from and, for information, the installed waypoints. OK
// also hands the new start map and cycle to the main window.
class frmmapcycle final : public FileEditorDialog {
    Q_OBJECT
public:
    frmmapcycle(LoaderContext& context, QWidget* parent);

    // Writes every entry of Lst, one line each, over file. Failures are reported.
    bool SaveList(QListWidget* Lst, const QString& file);
    // Appends the fields of file to Lst. Failures are reported.
    bool LoadList(QListWidget* Lst, const QString& file);
    // Move the selected entry one place and keep it selected; nothing happens at the list's end
    // or when no entry is selected.
    static void MoveUp(QListWidget* lstMove);
    static void MoveDown(QListWidget* lstMove);

protected:
    bool saveFiles() override;
    void afterConfirmedSave() override;

private:
    void buildLayout();
    void Command2_Click();
    void Command8_Click();
    void Command3_Click();
    void Command7_Click();

    LoaderContext& m_context;
    Mod1 m_files;
    QString m_cycleFile;
    FileListBox* FileMaps;
    FileListBox* filewaypoint;
    QListWidget* lstmaps;
};
