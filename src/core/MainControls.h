#pragma once

class ClassicCheckBox;
class ClickableLabel;
class DataListBox;
class FileListBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Every control of the main window, by the name it carries (each widget's objectName is the
// same as its member name here). The window builds them; the subsystems work on them.
struct MainControls {
    // Tab row and its line.
    ClickableLabel* Label52 = nullptr; // "Bot Information"
    ClickableLabel* Label59 = nullptr; // "Zuravare Options"
    ClickableLabel* Label60 = nullptr; // "Day of Defeat Options"
    ClickableLabel* Label54 = nullptr; // "Dedicated Server Options"
    ClickableLabel* Label53 = nullptr; // "Map Cycle"
    QFrame* Line1 = nullptr;

    // Panels.
    QGroupBox* Frame1 = nullptr; // Bot Information
    QGroupBox* Frame2 = nullptr; // Day of Defeat Options
    QGroupBox* Frame3 = nullptr; // ZuravAre Options
    QGroupBox* Frame4 = nullptr; // Dedicated Server Options

    // Bot Information panel.
    QRadioButton* optauto = nullptr;
    QRadioButton* optallies = nullptr;
    QRadioButton* optaxis = nullptr;
    QListWidget* lstclass = nullptr;
    QComboBox* cboalliedname = nullptr;
    QLineEdit* txtbotskill = nullptr;
    QLineEdit* txtbotdefaultskill = nullptr;
    QLabel* classimg = nullptr;
    QLabel* paraimg = nullptr;
    QLabel* firstimg = nullptr;
    QLabel* alliedteam = nullptr;
    QLabel* axisteam = nullptr;

    // ZuravAre Options panel.
    ClassicCheckBox* chkrank = nullptr;
    QComboBox* cbobloodmode = nullptr;
    QComboBox* cboghostmode = nullptr;
    QLineEdit* txtmaxbodies = nullptr;
    ClassicCheckBox* chkbotsdontshoot = nullptr;
    ClassicCheckBox* chkobserver = nullptr;
    ClassicCheckBox* chkrobotmode = nullptr;
    ClassicCheckBox* chkgunmode = nullptr;
    ClassicCheckBox* chkpistolonly = nullptr;
    ClassicCheckBox* chkformsquads = nullptr;
    ClassicCheckBox* chkgrenadeonly = nullptr;
    ClassicCheckBox* chkknifeonly = nullptr;
    ClassicCheckBox* chkbotchat = nullptr;
    ClassicCheckBox* chkfriendlyfiremode = nullptr;
    QLineEdit* txtthrowgrenade = nullptr;
    QLineEdit* txtcyclefreq = nullptr;
    QLineEdit* txtscorefactor = nullptr;
    QLineEdit* txtdangerfactor = nullptr;
    QLineEdit* txtlearnrate = nullptr;
    QLineEdit* txtmaxreaction = nullptr;
    QLineEdit* txtminreaction = nullptr;
    QPlainTextEdit* Text1 = nullptr;   // the bot add-on's readme
    ClickableLabel* Label49 = nullptr; // the bot add-on's web site

    // Day of Defeat Options panel.
    QLineEdit* txtmaxplayers = nullptr;
    ClassicCheckBox* chkff = nullptr;
    QLineEdit* txttimelimit = nullptr;
    ClassicCheckBox* chkflash = nullptr;
    QLineEdit* txtfraglimit = nullptr;
    ClassicCheckBox* chkautocross = nullptr;
    QLineEdit* txtmaxteamkills = nullptr;
    ClassicCheckBox* chkcutscenes = nullptr;
    QLineEdit* txtrespawntime = nullptr;
    ClassicCheckBox* chkdeathmsg = nullptr;
    ClassicCheckBox* chkteamlimit = nullptr;
    ClassicCheckBox* chkclanmode = nullptr;
    ClassicCheckBox* chkfootsteps = nullptr;
    QComboBox* cbofall = nullptr;
    QPlainTextEdit* Text2 = nullptr;   // the game's readme
    QPushButton* Command11 = nullptr;  // "View Autoexec.cfg"
    QPushButton* Command12 = nullptr;  // "View Config.cfg"
    QPushButton* Command13 = nullptr;  // "View Listenserver.cfg"
    QPushButton* Command14 = nullptr;  // "View Server.cfg"
    ClickableLabel* Label40 = nullptr; // the game's web site

    // Dedicated Server Options panel.
    ClassicCheckBox* chkdserver = nullptr;
    ClassicCheckBox* chkaddcommand = nullptr;
    QLineEdit* txtmaxbots = nullptr;
    QLineEdit* txtminbots = nullptr;
    QLineEdit* txtpassword = nullptr;
    ClassicCheckBox* chksecure = nullptr;
    ClassicCheckBox* chklan = nullptr;

    // Roster column, shown with the Bot Information panel only.
    QLabel* lblbotscaption = nullptr; // "Bots:"
    QListWidget* lstbots = nullptr;
    QPushButton* Command6 = nullptr;  // "Add Bot"
    QPushButton* Command2 = nullptr;  // "Remove Bot"
    QPushButton* Command1 = nullptr;  // "Update Bot"
    QPushButton* Command8 = nullptr;  // "Fill Server"
    QPushButton* Command10 = nullptr; // "Random Bot"
    QPushButton* command9 = nullptr;  // "Clear List"
    QGroupBox* Frame5 = nullptr;      // the totals
    QLabel* lblbotcount = nullptr;
    QLabel* lblallied = nullptr;
    QLabel* lblaxis = nullptr;

    // Action buttons, always shown.
    QPushButton* Command3 = nullptr; // "Restore Defaults"
    QPushButton* Command7 = nullptr; // "Reset Config"
    QPushButton* Command4 = nullptr; // "Apply Config"
    QPushButton* Command5 = nullptr; // "Play "

    // Hidden lists that hold data.
    DataListBox* lstbotsdata = nullptr;
    DataListBox* lstcurrentmapcycle = nullptr;
    DataListBox* lstfileoutput = nullptr;
    DataListBox* lstzorvobotdefault = nullptr;
    DataListBox* lstrandallied = nullptr;
    DataListBox* lstrandaxis = nullptr;
    FileListBox* File1 = nullptr;

    // Menus.
    QMenu* mnufile = nullptr;
    QAction* mnuexit = nullptr;
    QMenu* mnuoptions = nullptr;
    QAction* mnusetpaths = nullptr;
    QAction* mnuAddcommands = nullptr;
    QAction* mnumotd = nullptr;
    QAction* mnueditbotnames = nullptr;
    QMenu* mnufiles = nullptr;
    QAction* mnubotcfg = nullptr;
    QAction* mnumotdfile = nullptr;
    QAction* mnumapcycle = nullptr;
    QMenu* mnuconfigure = nullptr;
    QAction* mnubotconfigure = nullptr;
    QAction* mnuzorvobotoptions = nullptr;
    QAction* mnudodoptions = nullptr;
    QAction* mnumapcycleeditor = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnureadme = nullptr;
    QAction* mnuabout = nullptr;
};
