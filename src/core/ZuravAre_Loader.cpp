/*
 * The main window. Its constructor builds every control and wires panel switching, tab
 * highlighting, option behaviours, the Exit item and the subsystems. LoaderHost then calls
 * Form_Load, which reads the settings into the controls, checks the game folder, loads the game's
 * lists and texts and the roster, and fills the totals. Any close runs Form_Unload once. It writes
 * back only the option keys that were read, plus the roster files that may safely be overwritten.
 * A restart request sets m_restartPending and emits a signal; start-up steps that show the path
 * dialog stop when the flag is set.
 */
#include "core/ZuravAre_Loader.h"

#include "core/AppTitles.h"
#include "core/ControlSettings.h"
#include "core/FileListBox.h"
#include "core/LoaderFonts.h"
#include "core/Notify.h"
#include "core/OptionBehaviours.h"
#include "core/PanelSwitching.h"
#include "core/Pictures.h"
#include "core/StoredNumber.h"
#include "core/Subsystems.h"
#include "core/TabHighlight.h"
#include "core/Twips.h"
#include "core/WindowParts.h"
#include "core/WindowSurface.h"
#include "dialogs/frmFYI.h"
#include "dialogs/frmsetpath.h"
#include "platform/FileSystemPath.h"
#include "platform/Services.h"
#include "roster/Recount.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsSnapshot.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>

#include <span>

namespace {
constexpr int ClientWidth_twips = 10350;
constexpr int ClientHeight_twips = 5430;
const QColor SurfaceColour(52, 62, 44);

// Adds items to a combo box as the classic combo box does: the text shown stays as it was.
void addChoices(QComboBox* box, const QStringList& items)
{
    // Without this, adding items to a box with no items would make the first item current.
    // cbofall's "Choose One" would then be replaced by "Normal".
    const QString text = box->currentText();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}
} // namespace

ZuravAre_Loader::ZuravAre_Loader(Services& services, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), m_services(services),
      m_files(services.messages, this), m_context{m_controls, m_values, services, m_files, this, {}},
      m_keyLoaded(controlKeys().size(), false)
{
    m_values.programFolder = programFolder;
    // Code that holds the context asks for a restart through this callback, which sets
    // m_restartPending and emits restartRequested.
    m_context.requestRestart = [this] { requestRestart(); };
    buildWindow();
    connectPanelSwitching(m_controls);
    new TabHighlighter(m_controls, centralWidget());
    connectOptionBehaviours(m_context);
    // Exit closes the window, so it goes through closeEvent and saves like any other close.
    connect(m_controls.mnuexit, &QAction::triggered, this, &QWidget::close);
    // Subsystems are installed last, once every control exists and the shared behaviours are
    // connected.
    installSubsystems(m_context, this);
}

void ZuravAre_Loader::buildWindow()
{
    setObjectName(QStringLiteral("ZuravAre_Loader"));
    setWindowTitle(QString::fromLatin1(AppTitles::MainWindow));
    setFont(loaderFont(8.25));

    auto* surface = new WindowSurface(SurfaceColour, this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setFixedSize(twipsSize(ClientWidth_twips, ClientHeight_twips));
    setCentralWidget(surface);

    // The parts are built in reading order, which is the order the Tab key visits them in: the
    // tab row, the roster column at the left, the panel, the action buttons along the bottom.
    buildTabRow(m_controls, surface);
    buildRosterColumn(m_controls, surface);
    buildBotInformationPanel(m_controls, surface);
    buildBotOptionsPanel(m_controls, surface);
    buildDodOptionsPanel(m_controls, surface);
    buildDedicatedServerPanel(m_controls, surface);
    buildActionButtons(m_controls, surface);
    buildHiddenLists(m_controls, surface);
    buildMainMenu(m_controls, this);
    showPanel(m_controls, Panel::BotInformation);
    // With SetFixedSize the window takes its size from the fixed-size surface and the menu bar,
    // and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ZuravAre_Loader::Form_Load()
{
    // Every settings read below goes through this path, so it must be set first.
    m_values.settingsFilePath = m_values.programFolder + QLatin1String(SettingsFile::FileName);

    // The notice shows until the user has confirmed it once.
    if (storedWholeNumber(readApplicationKey(ApplicationKeys::Term)).value_or(0) == 0) {
        frmFYI notice(m_values, this);
        notice.exec();
    }

    m_controls.lstclass->setEnabled(false);
    fillChoiceLists();
    loadPictures();
    // Nothing writes the settings from here to the path check: one reading serves every key.
    const SettingsSnapshot settings(m_values.settingsFilePath);
    const OptionControls options(centralWidget());
    // The first pass reads keys up to and including LastKeyBeforeFirstMap, and the second pass
    // reads the rest. With keys A, B, Last, C, D, the first pass reads A, B and Last, and the
    // second reads C and D. If Last is absent, the first pass reads every key and the second reads
    // none.
    readControlKeys(options, settings, true);
    m_values.startMap = readApplicationKey(settings, ApplicationKeys::FirstMapAtStartup);
    readControlKeys(options, settings, false);

    // The game folder is valid when its maps folder exists.
    const QString pathCheck = readApplicationKey(settings, ApplicationKeys::AppPathCheck);
    bool gameFolderFound = true;
    // An empty path check means no game path has been saved. The user is told, then the path
    // dialog runs; a restart asked for from it ends Form_Load here. Otherwise gameFolderFound
    // stays true and the game files are loaded.
    if (pathCheck.isEmpty()) {
        showInformation(m_services.messages, this, QStringLiteral("You must set your Path"));
        if (!showPathDialog())
            return;
    } else {
        // setPath's result decides whether the game files below are loaded or the user is sent
        // back to the path dialog.
        gameFolderFound = m_controls.File1->setPath(pathCheck + QLatin1String("dod\\maps\\"));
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

    calctotal();
    // The bot count label is set from the roster list's item count, between the two total passes.
    m_controls.lblbotcount->setText(QString::number(m_controls.lstbots->count()));
    calctotal();
}

void ZuravAre_Loader::Form_Unload()
{
    // Form_Unload can be reached more than once; m_unloaded limits the writes to the first call.
    if (m_unloaded)
        return;
    m_unloaded = true;

    ProfileWrites writes;
    const OptionControls options(centralWidget());
    const std::span<const ControlKey> keys = controlKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys never read, for example because start-up stopped at the path dialog, keep their
        // file values instead of being overwritten with control defaults.
        if (m_keyLoaded[i])
            writes.append({QString::fromLatin1(keys[i].writeKey), options.value(keys[i])});
    }
    // All values go to WriteSection in a single batch. Nothing is written when no key was read.
    if (!writes.isEmpty())
        WriteINIBatch(QString::fromLatin1(SettingsFile::WriteSection), writes, m_values.settingsFilePath);

    // The flag is false when the file exists but could not be read, so a failed load never
    // overwrites it with an empty list.
    if (m_botsSavable)
        m_files.SaveListBox(m_controls.lstbots, botsFile(), FieldQuoting::WhereNeededToSurvive);
    if (m_botDataSavable)
        m_files.SaveListBox(m_controls.lstbotsdata, botDataFile(), FieldQuoting::WhereNeededToSurvive);
}

void ZuravAre_Loader::calctotal()
{
    ::calctotal(m_controls);
}

void ZuravAre_Loader::closeEvent(QCloseEvent* event)
{
    // The close is always accepted. m_closed limits Form_Unload and the closed signal to the first
    // close, including the close made by LoaderHost during a restart.
    event->accept();
    if (m_closed)
        return;
    m_closed = true;
    Form_Unload();
    emit closed();
}

void ZuravAre_Loader::requestRestart()
{
    // The flag is set before the signal, so LoaderHost and showPathDialog find it set when they
    // check.
    m_restartPending = true;
    emit restartRequested();
}

QString ZuravAre_Loader::readApplicationKey(const ApplicationKey& key) const
{
    // This overload opens a fresh snapshot on each call, so it sees the file as it is at that
    // moment, not as Form_Load's snapshot saw it.
    return readApplicationKey(SettingsSnapshot(m_values.settingsFilePath), key);
}

QString ZuravAre_Loader::readApplicationKey(const SettingsSnapshot& settings, const ApplicationKey& key)
{
    // Reads from ReadSection and returns the key's default text when the file has no value for it.
    return settings.read(QString::fromLatin1(SettingsFile::ReadSection), QString::fromLatin1(key.readKey),
                         QString::fromLatin1(key.defaultValue));
}

// The option keys up to the start map, or the ones after it.
void ZuravAre_Loader::readControlKeys(const OptionControls& options, const SettingsSnapshot& settings,
                                      bool beforeStartMap)
{
    const std::span<const ControlKey> keys = controlKeys();
    bool inPart = beforeStartMap;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (inPart) {
            options.read(keys[i], settings);
            m_keyLoaded[i] = true;
        }
        // The boundary key is read by the first pass, because the switch happens after its own
        // read.
        if (QLatin1String(keys[i].readKey) == QLatin1String(LastKeyBeforeFirstMap))
            inPart = !beforeStartMap;
    }
}

void ZuravAre_Loader::fillChoiceLists()
{
    // The same levels, 0 to 3, fill both the blood mode and the ghost mode boxes.
    const QStringList levels{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    addChoices(m_controls.cbofall, {QStringLiteral("Normal"), QStringLiteral("Realistic")});
    addChoices(m_controls.cbobloodmode, levels);
    addChoices(m_controls.cboghostmode, levels);
}

void ZuravAre_Loader::loadPictures()
{
    const QString& folder = m_values.programFolder;
    loadPicture(m_controls.axisteam, folder + QLatin1String("\\axisflag.jpg"));
    loadPicture(m_controls.alliedteam, folder + QLatin1String("\\alliedflag.jpg"));
    loadPicture(m_controls.firstimg, folder + QLatin1String("\\Landing_craft.jpg"));
}

void ZuravAre_Loader::loadRunValues()
{
    m_values.gameFolder = readApplicationKey(ApplicationKeys::AppPath);
    // The data folder is the game folder with "dod\\" appended directly, so the saved game path is
    // expected to end in a backslash.
    m_values.gameDataFolder = m_values.gameFolder + QLatin1String("dod\\");
    m_values.executableName = readApplicationKey(ApplicationKeys::AppNameAtStartup);
    m_values.additionalCommands = readApplicationKey(ApplicationKeys::AddCommands);
}

void ZuravAre_Loader::loadGameFiles()
{
    const QString& data = m_values.gameDataFolder;
    m_files.LoadListBox(m_controls.lstcurrentmapcycle, data + QLatin1String("mapcycle.txt"));
    loadRoster();
    m_files.LoadTextBox(m_controls.Text2, data + QLatin1String("readme.txt"));
    m_files.LoadTextBox(m_controls.Text1, data + QLatin1String("\\zuravare\\zorvobotreadme.txt"));
    m_files.LoadListBox(m_controls.lstrandallied, data + QLatin1String("\\zuravare\\allied_names.txt"));
    m_files.LoadListBox(m_controls.lstrandaxis, data + QLatin1String("\\zuravare\\axis_names.txt"));
}

void ZuravAre_Loader::loadRoster()
{
    // Each roster file gets its own savable flag, so one unreadable file does not stop the other
    // from being saved.
    m_botsSavable = loadRosterList(m_controls.lstbots, botsFile());
    m_botDataSavable = loadRosterList(m_controls.lstbotsdata, botDataFile());
}

// Whether the close step may write the list back: it was loaded, or there was no file yet. A
// file that exists but could not be read is left alone.
template <class List> bool ZuravAre_Loader::loadRosterList(List* list, const QString& path)
{
    // A file that exists but fails to load gives false. A missing file gives true, so the close
    // step may create it.
    return m_files.LoadListBox(list, path) || !QFileInfo::exists(toFileSystemPath(path));
}

// Shows the game path dialog; false when it asked for a restart, which ends the start-up.
bool ZuravAre_Loader::showPathDialog()
{
    frmsetpath dialog(m_context, this);
    dialog.exec();
    // A restart asked for from the dialog sets m_restartPending through requestRestart, and this
    // then returns false.
    return !m_restartPending;
}

QString ZuravAre_Loader::botsFile() const
{
    return m_values.programFolder + QLatin1String("\\bots.txt");
}

QString ZuravAre_Loader::botDataFile() const
{
    return m_values.programFolder + QLatin1String("\\botdata.txt");
}
