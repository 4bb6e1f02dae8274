#pragma once

#include "logic/steam/SteamHalfLife.h"

#include <QDialog>

class FolderBrowser;
class MessageService;
class QLineEdit;
class QRadioButton;

// The game path dialog: where the game is installed and which program plays it. OK with a path and
// a program stores both together and reports that the game changed, so that the main window
// reloads everything from the new path; without either it says what is missing and stores
// nothing. Cancel and the close box store nothing: the stored game stays the one the main window
// uses.
//
// What Steam offers helps a player who has no path yet: an empty stored path shows Steam's game
// folder instead, ready for OK, and Browse starts in Steam's folder of games.
class GamePathDialog : public QDialog {
    Q_OBJECT
public:
    GamePathDialog(const QString& settingsFilePath, const SteamHalfLife& steam, MessageService& messages,
                   FolderBrowser& folders, QWidget* parent = nullptr);

    // The program stored when the dialog opened, which the main window takes as its own.
    QString storedExecutable() const { return m_storedExecutable; }

    // Every way of closing (OK, Cancel, the close box, Escape) ends here.
    void done(int result) override;

signals:
    // OK stored a game folder and a program: the main window is to be opened afresh.
    void gameChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showStoredSettings();
    void browseForFolder();
    void confirm();
    void warnEmptyPath();

    QString m_settingsFilePath;
    SteamHalfLife m_steam;
    MessageService& m_messages;
    FolderBrowser& m_folders;
    QLineEdit* m_pathEdit = nullptr;
    QRadioButton* m_halfLifeOption = nullptr;
    QRadioButton* m_counterStrikeOption = nullptr;
    QString m_storedExecutable;
    QString m_chosenExecutable;
    bool m_closingStepDone = false;
};
