#pragma once

#include "support/FakeServices.h"
#include "support/OptionKeyList.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainWindow.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <utility>

class DesktopOpener;
class ProgramLauncher;
class QDialog;
struct MainControls;

// Settings file keys with their values, in the order the file holds them.
using SettingsList = QList<std::pair<QString, QString>>;

// A program folder beside a game folder in a temporary directory, the settings file that ties
// them together, and the main window started on them with every subsystem and fake desktop
// services.
//
// The game folder written by writeGameFolder() holds the maps dod_anzio and dod_avalanche, the
// map cycle "dod_anzio", "dod_avalanche", the waypoints of dod_anzio, the readmes, the name lists
// "John,Bill" / "Joe" (Allied) and "Hans" / "Fritz" (Axis), a message of the day and a bot.cfg.
class LoaderFixture {
public:
    // Program starts go to launcher, and files and addresses to desktop; to the fakes when none
    // is given.
    explicit LoaderFixture(ProgramLauncher* launcher = nullptr, DesktopOpener* desktop = nullptr);
    ~LoaderFixture();
    LoaderFixture(const LoaderFixture&) = delete;
    LoaderFixture& operator=(const LoaderFixture&) = delete;

    QString root() const { return m_root.path(); }
    // Without a trailing separator, as the program is handed its own folder.
    QString programFolder() const { return root() + QStringLiteral("/program"); }
    // With its trailing separator, as the settings file holds it.
    QString gameFolder() const { return root() + QStringLiteral("/game/"); }
    QString programPath(const QString& name) const { return programFolder() + QLatin1Char('/') + name; }
    QString gamePath(const QString& relative) const { return gameFolder() + relative; }
    QString settingsPath() const { return programPath(QStringLiteral("zorvobotloader.ini")); }

    // The whole settings file: exactly these keys in one section, CR LF line ends.
    void writeSettings(const SettingsList& settings, const QString& section = QStringLiteral("Zuravare")) const;
    // One key written as the program writes it, and read as the program reads it.
    void setting(const QString& key, const QString& value) const;
    QString stored(const QString& key, const QString& missing = QStringLiteral("<missing>")) const;

    // The files of a game folder (see above) under folder, which ends in a separator.
    static void writeGameFolder(const QString& folder);
    void writeGameFolder() const { writeGameFolder(gameFolder()); }
    // Small pictures for every picture file the program shows from its folder.
    void writePictures() const;

    // A fresh main window on the program folder, with every subsystem, not started up. The window
    // of an earlier start is discarded first. It takes the settings file given, or when none is,
    // the one in the program folder.
    MainWindow& buildWindow(const QString& settingsFile = QString());
    // The same, started up and shown.
    MainWindow& startWindow(const QString& settingsFile = QString());
    MainWindow* window() const { return m_window.get(); }
    MainControls& controls() const { return m_window->controls(); }

    FakeServices fakes;
    Services services;

private:
    QTemporaryDir m_root;
    std::unique_ptr<MainWindow> m_window;
};

// What the control of the key shows in the window, as the close step writes it: a check box's
// state as its number, else the control's text. Found by the control's name.
QString shownOptionValue(const QWidget& window, const KnownOptionKey& key);

// The object names of the dialogs the main window opens.
inline const QStringList DialogNames{"frmmapcycle", "frmmotd", "frmbotnames", "frmaddcommands",
                                     "frmsetpath",  "frmFYI",  "frmAbout",    "frmlaunchcommand"};

// The dialog of that name, made as the main window makes it, not yet shown.
std::unique_ptr<QDialog> makeDialog(const QString& name, MainWindow& window);
