/*
 * Builds the main window, runs its start-up and writes its state back when it closes. The
 * constructor makes every control and wires the panel switching, tab highlighting and option
 * behaviours. startUp then shows the first-run notice, fills the choice lists and pictures, and
 * shows the stored options. When the game folder checks out, it loads the run values and game
 * files; otherwise it loads only the roster. Flags set as each part loads decide what saveOnClose
 * writes, and a restart requested by the path dialog ends startUp early.
 */
#include "widgets/window/MainWindow.h"

#include "logic/files/FileSystemPath.h"
#include "logic/profile/ProfileFiles.h"
#include "logic/program/AppTitles.h"
#include "logic/program/ProgramPictures.h"
#include "logic/settings/OptionValues.h"
#include "logic/settings/ProfileFile.h"
#include "logic/settings/SettingsKeys.h"
#include "logic/settings/SettingsSnapshot.h"
#include "logic/settings/StoredNumber.h"
#include "widgets/dialogs/FirstRunNotice.h"
#include "widgets/window/GamePathDialogOverWindow.h"
#include "widgets/files/FileFailureMessages.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/kit/Pictures.h"
#include "widgets/kit/Twips.h"
#include "widgets/kit/WidgetFactory.h"
#include "widgets/kit/WindowFont.h"
#include "widgets/kit/WindowSurface.h"
#include "widgets/services/Messages.h"
#include "widgets/services/Services.h"
#include "widgets/window/OptionBehaviours.h"
#include "widgets/window/OptionControls.h"
#include "widgets/window/PanelSwitching.h"
#include "widgets/window/RosterTotals.h"
#include "widgets/window/TabHighlight.h"
#include "widgets/window/WindowParts.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {
constexpr int ClientWidth_twips = 10350;
constexpr int ClientHeight_twips = 5430;
const QColor SurfaceColour(52, 62, 44);
} // namespace

// m_context is made from members declared before it, so they exist when it binds to them; its
// restart callback is left empty here and set in the body.
MainWindow::MainWindow(Services& services, const QString& programFolder, const QString& settingsFile, QWidget* parent)
    : QMainWindow(parent), m_services(services),
      m_files(services.messages, this), m_context{m_controls, m_values, services, m_files, this, {}}
{
    m_values.programFolder = programFolder;
    m_values.settingsFilePath = settingsFile.isEmpty() ? settingsFileInFolder(programFolder) : settingsFile;
    m_context.requestRestart = [this] { requestRestart(); };
    buildWindow();
    connectPanelSwitching(m_controls);
    // Parented to the central widget, which owns and deletes it.
    new TabHighlighter(m_controls, centralWidget());
    connectOptionBehaviours(m_context);
    // Exit goes through close(), so it runs closeEvent and the save step like any other close.
    connect(m_controls.exitAction, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::buildWindow()
{
    setObjectName(QStringLiteral("ZuravAre_Loader"));
    setWindowTitle(QString::fromLatin1(AppTitles::MainWindow));
    setFont(windowFont(8.25));

    auto* surface = makeNamed<WindowSurface>("surface", SurfaceColour, this);
    surface->setFixedSize(twipsSize(ClientWidth_twips, ClientHeight_twips));
    setCentralWidget(surface);

    // The parts are built in reading order, which is the order the Tab key visits them in: the
    // tab row, the roster column at the left, the panel, the action buttons along the bottom.
    buildTabRow(m_controls, surface);
    buildRosterColumn(m_controls, surface);
    buildBotInformationPanel(m_controls, surface);
    buildBotOptionsPanel(m_controls, surface);
    buildGameOptionsPanel(m_controls, surface);
    buildDedicatedServerPanel(m_controls, surface);
    buildActionButtons(m_controls, surface);
    buildHiddenLists(m_controls, surface);
    buildMainMenu(m_controls, this);
    showPanel(m_controls, Panel::BotInformation);
    // With the surface at a fixed size, the window takes exactly the size its layout needs and
    // cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::startUp()
{
    // Taken before the notice, whose confirmation is the first thing a first run may write.
    const OptionDefaults defaults = optionDefaultsFor(m_values.settingsFilePath);
    showNoticeUntilConfirmed();

    m_controls.classList->setEnabled(false);
    fillChoiceLists();
    loadPictures();
    // Nothing writes the settings from here to the path check: one reading serves every key.
    const SettingsSnapshot settings(m_values.settingsFilePath);
    showStoredOptions(settings, defaults);
    m_values.startMap = readSetting(ApplicationKeys::StartMapAtStartup, settings);

    // The game folder is valid when its maps folder exists.
    const QString pathCheck = readSetting(ApplicationKeys::GameFolderCheck, settings);
    // Starts true so that, after a path is first set through the dialog, the run values and game
    // files still load.
    bool gameFolderFound = true;
    if (pathCheck.isEmpty()) {
        showInformation(m_services.messages, this, QStringLiteral("You must set your Path"));
        // A restart request from the dialog stops here, before anything else loads.
        if (!showPathDialog())
            return;
    } else {
        gameFolderFound = m_controls.installedMaps->setPath(pathCheck + QLatin1String("dod\\maps\\"));
    }

    if (gameFolderFound) {
        loadRunValues();
        loadGameFiles();
    } else {
        // The roster lives beside the program, whatever the game folder.
        loadRoster();
        showNotice(m_services.messages, this, QStringLiteral("Enter Valid Path"));
        if (!showPathDialog())
            return;
    }
    recount(m_controls);
}

void MainWindow::saveOnClose()
{
    // Runs only once, even if both closeEvent and an outside caller ask for it.
    if (m_saved)
        return;
    m_saved = true;

    // Without this check, a start-up that ended before the options were shown would write the
    // controls' blank values over the stored ones.
    if (m_optionsLoaded) {
        const QString section = QString::fromLatin1(SettingsFile::WriteSection);
        ProfileWrites writes;
        for (std::size_t key = 0; key < OptionKeys.size(); ++key)
            writes.append({section, QString::fromLatin1(OptionKeys[key].writeKey), optionValue(m_controls, key)});
        // Every key goes in one batch, and showWriteFailure gets the result of the whole batch.
        showWriteFailure(m_services.messages, this, writeProfileValues(writes, m_values.settingsFilePath));
    }

    if (m_botsSavable)
        m_files.saveList(m_controls.rosterList, botsFile(), FieldQuoting::WhereNeededToSurvive);
    if (m_botDataSavable)
        m_files.saveList(m_controls.rosterDataLines, botDataFile(), FieldQuoting::WhereNeededToSurvive);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Always accepted: the close is never refused, and a second close event only skips the save
    // and the signal.
    event->accept();
    if (m_closed)
        return;
    m_closed = true;
    saveOnClose();
    emit closed();
}

void MainWindow::requestRestart()
{
    // Set before the signal so that showPathDialog, which checks the flag after the dialog
    // returns, sees it.
    m_restartPending = true;
    emit restartRequested();
}

// The notice shows until the user has confirmed it once.
void MainWindow::showNoticeUntilConfirmed()
{
    const QString confirmed = readSetting(ApplicationKeys::NoticeConfirmed, m_values.settingsFilePath);
    // A value that yields no whole number counts as 0, so the notice shows; any nonzero whole
    // number means confirmed.
    if (storedWholeNumber(confirmed).value_or(0) != 0)
        return;
    FirstRunNotice notice(m_values.programFolder, m_values.settingsFilePath, m_services.messages, this);
    notice.exec();
}

void MainWindow::showStoredOptions(const SettingsSnapshot& settings, OptionDefaults defaults)
{
    for (std::size_t key = 0; key < OptionKeys.size(); ++key)
        showOptionValue(m_controls, key, storedOptionValue(OptionKeys[key], settings, defaults));
    m_optionsLoaded = true;
}

void MainWindow::fillChoiceLists()
{
    // The same four levels serve both the blood mode and the ghost mode boxes.
    const QStringList levels{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    appendChoices(m_controls.fallDamageBox, {QStringLiteral("Normal"), QStringLiteral("Realistic")});
    appendChoices(m_controls.bloodModeBox, levels);
    appendChoices(m_controls.ghostModeBox, levels);
}

void MainWindow::loadPictures()
{
    const QString& folder = m_values.programFolder;
    loadPicture(m_controls.axisFlag, folder + QLatin1String(ProgramPictures::AxisFlag));
    loadPicture(m_controls.alliedFlag, folder + QLatin1String(ProgramPictures::AlliedFlag));
    loadPicture(m_controls.startPicture, folder + QLatin1String(ProgramPictures::LandingCraft));
}

void MainWindow::loadRunValues()
{
    const SettingsSnapshot settings(m_values.settingsFilePath);
    m_values.gameFolder = readSetting(ApplicationKeys::GameFolder, settings);
    // Game data lives in the dod folder under the game folder, so the game folder is expected to
    // end in a separator.
    m_values.gameDataFolder = m_values.gameFolder + QLatin1String("dod\\");
    m_values.executableName = readSetting(ApplicationKeys::ExecutableAtStartup, settings);
    m_values.additionalCommands = readSetting(ApplicationKeys::AdditionalCommands, settings);
}

void MainWindow::loadGameFiles()
{
    const QString& data = m_values.gameDataFolder;
    m_files.loadList(m_controls.currentMapCycle, data + QLatin1String("mapcycle.txt"));
    loadRoster();
    m_files.loadTextBox(m_controls.gameReadme, data + QLatin1String("readme.txt"));
    m_files.loadTextBox(m_controls.botReadme, data + QLatin1String("\\zuravare\\zorvobotreadme.txt"));
    m_files.loadList(m_controls.alliedNamePool, data + QLatin1String("\\zuravare\\allied_names.txt"));
    m_files.loadList(m_controls.axisNamePool, data + QLatin1String("\\zuravare\\axis_names.txt"));
}

void MainWindow::loadRoster()
{
    // Each file sets its own flag, so a roster list that could not be read is never saved over.
    m_botsSavable = loadRosterList(m_controls.rosterList, botsFile());
    m_botDataSavable = loadRosterList(m_controls.rosterDataLines, botDataFile());
}

// Whether the close step may write the list back: it was loaded, or there was no file yet. A
// file that exists but could not be read is left alone.
template <class List> bool MainWindow::loadRosterList(List* list, const QString& path)
{
    // For a missing file the load fails but exists is false, so the result is true and the close
    // step creates the file.
    return m_files.loadList(list, path) || !QFileInfo::exists(toFileSystemPath(path));
}

// Shows the game path dialog; false when it asked for a restart, which ends the start-up.
bool MainWindow::showPathDialog()
{
    showGamePathDialog(m_context);
    // The flag is set by requestRestart, through the dialog's gameChanged signal.
    return !m_restartPending;
}

QString MainWindow::botsFile() const
{
    return rosterNamesFile(m_values.settingsFilePath);
}

QString MainWindow::botDataFile() const
{
    return rosterDataFile(m_values.settingsFilePath);
}
