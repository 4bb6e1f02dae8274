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

// Every control of the main window. The window builds them, each with the object name that tests
// and automation find it by (given where the control is made); the subsystems work on them.
struct MainControls {
    // Tab row and its line.
    ClickableLabel* botInformationTab = nullptr;
    ClickableLabel* botOptionsTab = nullptr;
    ClickableLabel* gameOptionsTab = nullptr;
    ClickableLabel* dedicatedServerTab = nullptr;
    ClickableLabel* mapCycleTab = nullptr;
    QFrame* tabLine = nullptr;

    // Panels.
    QGroupBox* botInformationPanel = nullptr;
    QGroupBox* gameOptionsPanel = nullptr;
    QGroupBox* botOptionsPanel = nullptr;
    QGroupBox* dedicatedServerPanel = nullptr;

    // Bot Information panel.
    QRadioButton* autoTeamOption = nullptr;
    QRadioButton* alliesOption = nullptr;
    QRadioButton* axisOption = nullptr;
    QListWidget* classList = nullptr;
    QComboBox* botNameBox = nullptr;
    QLineEdit* botSkillEdit = nullptr;
    QLineEdit* defaultSkillEdit = nullptr;
    QLabel* classPicture = nullptr;
    QLabel* randomClassPicture = nullptr;
    QLabel* startPicture = nullptr;
    QLabel* alliedFlag = nullptr;
    QLabel* axisFlag = nullptr;

    // ZuravAre Options panel: the bot add-on's behaviour.
    ClassicCheckBox* rankCheck = nullptr;
    QComboBox* bloodModeBox = nullptr;
    QComboBox* ghostModeBox = nullptr;
    QLineEdit* maxBodiesEdit = nullptr;
    ClassicCheckBox* botsDontShootCheck = nullptr;
    ClassicCheckBox* observerCheck = nullptr;
    ClassicCheckBox* robotModeCheck = nullptr;
    ClassicCheckBox* gunModeCheck = nullptr;
    ClassicCheckBox* pistolOnlyCheck = nullptr;
    ClassicCheckBox* formSquadsCheck = nullptr;
    ClassicCheckBox* grenadeOnlyCheck = nullptr;
    ClassicCheckBox* knifeOnlyCheck = nullptr;
    ClassicCheckBox* botChatCheck = nullptr;
    ClassicCheckBox* friendlyFireModeCheck = nullptr;
    QLineEdit* throwGrenadeEdit = nullptr;
    QLineEdit* cycleFrequencyEdit = nullptr;
    QLineEdit* scoreFactorEdit = nullptr;
    QLineEdit* dangerFactorEdit = nullptr;
    QLineEdit* learnRateEdit = nullptr;
    QLineEdit* maxReactionEdit = nullptr;
    QLineEdit* minReactionEdit = nullptr;
    QPlainTextEdit* botReadme = nullptr;
    ClickableLabel* botSiteLink = nullptr;

    // Day of Defeat Options panel: the game's options.
    QLineEdit* maxPlayersEdit = nullptr;
    ClassicCheckBox* friendlyFireCheck = nullptr;
    QLineEdit* timeLimitEdit = nullptr;
    ClassicCheckBox* flashlightCheck = nullptr;
    QLineEdit* fragLimitEdit = nullptr;
    ClassicCheckBox* autoCrosshairCheck = nullptr;
    QLineEdit* maxTeamKillsEdit = nullptr;
    ClassicCheckBox* cutScenesCheck = nullptr;
    QLineEdit* respawnTimeEdit = nullptr;
    ClassicCheckBox* deathMessagesCheck = nullptr;
    ClassicCheckBox* teamLimitCheck = nullptr;
    ClassicCheckBox* clanPlayCheck = nullptr;
    ClassicCheckBox* footstepsCheck = nullptr;
    QComboBox* fallDamageBox = nullptr;
    QPlainTextEdit* gameReadme = nullptr;
    QPushButton* viewAutoexecButton = nullptr;
    QPushButton* viewConfigButton = nullptr;
    QPushButton* viewListenServerButton = nullptr;
    QPushButton* viewServerButton = nullptr;
    ClickableLabel* gameSiteLink = nullptr;

    // Dedicated Server Options panel.
    ClassicCheckBox* dedicatedServerCheck = nullptr;
    ClassicCheckBox* additionalCommandsCheck = nullptr;
    QLineEdit* maxBotsEdit = nullptr;
    QLineEdit* minBotsEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    ClassicCheckBox* secureServerCheck = nullptr;
    ClassicCheckBox* lanCheck = nullptr;

    // Roster column, shown with the Bot Information panel only.
    QLabel* rosterCaption = nullptr;
    QListWidget* rosterList = nullptr;
    QPushButton* addBotButton = nullptr;
    QPushButton* removeBotButton = nullptr;
    QPushButton* updateBotButton = nullptr;
    QPushButton* fillServerButton = nullptr;
    QPushButton* randomBotButton = nullptr;
    QPushButton* clearListButton = nullptr;
    QGroupBox* totalsBox = nullptr;
    QLabel* botCountLabel = nullptr;
    QLabel* alliedCountLabel = nullptr;
    QLabel* axisCountLabel = nullptr;

    // Action buttons, always shown.
    QPushButton* restoreDefaultsButton = nullptr;
    QPushButton* resetConfigButton = nullptr;
    QPushButton* applyConfigButton = nullptr;
    QPushButton* playButton = nullptr;

    // Hidden lists that hold data.
    DataListBox* rosterDataLines = nullptr; // the roster's data lines, beside its display lines
    DataListBox* currentMapCycle = nullptr;
    DataListBox* configPreview = nullptr;    // the lines Apply Config wrote last
    DataListBox* defaultBotConfig = nullptr; // what Restore Defaults writes
    DataListBox* alliedNamePool = nullptr;   // the names random bots are given
    DataListBox* axisNamePool = nullptr;
    FileListBox* installedMaps = nullptr; // the maps folder, checked at start-up

    // Menus.
    QMenu* fileMenu = nullptr;
    QAction* exitAction = nullptr;
    QMenu* optionsMenu = nullptr;
    QAction* setPathsAction = nullptr;
    QAction* additionalCommandsAction = nullptr;
    QAction* editMotdAction = nullptr;
    QAction* editBotNamesAction = nullptr;
    QMenu* viewFilesMenu = nullptr;
    QAction* viewBotConfigAction = nullptr;
    QAction* viewMotdAction = nullptr;
    QAction* viewMapCycleAction = nullptr;
    QMenu* configureMenu = nullptr;
    QAction* showBotInformationAction = nullptr;
    QAction* showBotOptionsAction = nullptr;
    QAction* showGameOptionsAction = nullptr;
    QAction* mapCycleEditorAction = nullptr;
    QAction* launchCommandAction = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* viewReadmeAction = nullptr;
    QAction* aboutAction = nullptr;
};
