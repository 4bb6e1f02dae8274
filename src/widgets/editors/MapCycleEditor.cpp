/*
 * Shows the installed maps, the cycle being edited and the installed waypoints side by side, and
 * moves maps from the first list into the cycle. The constructor puts the start map at entry 0 and
 * appends the map cycle file's entries after it; saveFiles splits the list the same way, entry 0
 * to the settings file and the rest to the file. Both lists of maps get their marks from a
 * MapMarkDelegate that holds the waypoint file names taken once, when the editor opens.
 */
#include "widgets/editors/MapCycleEditor.h"

#include "logic/mapcycle/MapCycleFile.h"
#include "logic/mapcycle/MapCycleShuffle.h"
#include "logic/mapcycle/MapMarks.h"
#include "logic/mapcycle/MapName.h"
#include "logic/random/RandomSource.h"
#include "logic/settings/SettingsKeys.h"
#include "widgets/editors/MapMarkDelegate.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/kit/WidgetFactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

MapCycleEditor::MapCycleEditor(const MapCycleFolders& folders, const QString& startMap, MessageService& messages,
                               RandomSource& random, QWidget* parent)
    : FileEditorDialog(QStringLiteral("frmmapcycle"), QStringLiteral("Map Cycle Editor"),
                       QStringLiteral("Save Map Cycle?"), messages, parent),
      m_files(messages, this), m_random(random), m_settingsFilePath(folders.settingsFilePath),
      m_installedMaps(makeNamed<FileListBox>("FileMaps", QStringLiteral("*.bsp"), this)),
      m_waypoints(makeNamed<FileListBox>("filewaypoint", QStringLiteral("*.wpt"), this)),
      m_cycle(makeNamed<QListWidget>("lstmaps", this))
{
    buildLayout();

    // A maps or waypoints folder that does not exist leaves its list empty.
    m_installedMaps->setPath(folders.installedMaps);
    // The start map is added before the file is loaded, so it stays entry 0 and the file's maps
    // follow it; an empty startMap still takes entry 0 as an empty entry.
    m_cycle->addItem(startMap);
    const QString gameDataFolder = folders.gameFolder + QStringLiteral("dod\\");
    // The waypoints list must be filled before the next line takes its item texts, since the marks
    // of both map lists are drawn only from that snapshot.
    m_waypoints->setPath(gameDataFolder + QStringLiteral("zuravare\\waypoints\\"));
    // The waypoint files stay as listed while the editor is open; the marks of both lists of maps
    // are drawn from them.
    const WaypointFiles waypoints(itemTexts(m_waypoints));
    // Each list gets its own delegate: the installed list's rows are read as file names, the
    // cycle's as entries whose row 0 is the start map.
    m_installedMaps->setItemDelegate(new MapMarkDelegate(MapMarkDelegate::Rows::MapFiles, waypoints, m_installedMaps));
    m_cycle->setItemDelegate(new MapMarkDelegate(MapMarkDelegate::Rows::CycleEntries, waypoints, m_cycle));
    m_cycleFile = gameDataFolder + QStringLiteral("mapcycle.txt");
    // A cycle file that cannot be read shows its error box and leaves only the start map in the
    // list.
    m_files.loadList(m_cycle, m_cycleFile);
}

void MapCycleEditor::buildLayout()
{
    // The waypoints list is for information only, so nothing in it can be selected; the cycle
    // allows many selected entries at once, which Remove acts on together.
    m_waypoints->setSelectionMode(QAbstractItemView::NoSelection);
    m_cycle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_cycle->setUniformItemSizes(true);

    QPushButton* addButton = makeButton("Command2", QStringLiteral("Add"), this);
    QPushButton* addAllButton = makeButton("Command8", QStringLiteral("Add All"), this);
    QPushButton* removeButton = makeButton("Command3", QStringLiteral("Remove"), this);
    QPushButton* clearButton = makeButton("Command4", QStringLiteral("Clear"), this);
    QPushButton* randomizeButton = makeButton("Command7", QStringLiteral("Randomize"), this);
    QPushButton* moveUpButton = makePictureButton("Command5", QStyle::SP_ArrowUp, QStringLiteral("Move Up"), this);
    QPushButton* moveDownButton =
        makePictureButton("Command6", QStyle::SP_ArrowDown, QStringLiteral("Move Down"), this);

    connect(addButton, &QPushButton::clicked, this, &MapCycleEditor::addSelectedMap);
    connect(m_installedMaps, &QListWidget::itemDoubleClicked, this, &MapCycleEditor::addSelectedMap);
    connect(addAllButton, &QPushButton::clicked, this, &MapCycleEditor::addAllMaps);
    connect(removeButton, &QPushButton::clicked, this, &MapCycleEditor::removeSelectedEntries);
    // Clear empties the whole cycle, the start map included.
    connect(clearButton, &QPushButton::clicked, m_cycle, &QListWidget::clear);
    connect(randomizeButton, &QPushButton::clicked, this, &MapCycleEditor::randomize);
    connect(moveUpButton, &QPushButton::clicked, this, [this] { moveSelectedEntryUp(m_cycle); });
    connect(moveDownButton, &QPushButton::clicked, this, [this] { moveSelectedEntryDown(m_cycle); });

    auto* cycleButtons = new QVBoxLayout;
    cycleButtons->addStretch();
    for (QPushButton* button : {addButton, addAllButton, removeButton, clearButton, randomizeButton})
        cycleButtons->addWidget(button);
    cycleButtons->addStretch();

    auto* moveButtons = new QVBoxLayout;
    moveButtons->addStretch();
    moveButtons->addWidget(moveUpButton);
    moveButtons->addWidget(moveDownButton);
    moveButtons->addStretch();

    QLabel* waypointNote =
        makeLabel("Label3", QStringLiteral("You must have waypoints Installed for the Bot to work Correctly"), this);
    waypointNote->setWordWrap(true);

    // Five columns: installed maps, their buttons, the cycle, the move buttons, and the waypoints
    // with the note under them; the map lists span rows 1 to 3, and only row 1 takes extra height
    // when the dialog grows.
    auto* lists = new QGridLayout;
    lists->addWidget(makeLabel("Label1", QStringLiteral("Available Maps"), this), 0, 0);
    lists->addWidget(m_installedMaps, 1, 0, 3, 1);
    lists->addLayout(cycleButtons, 1, 1, 3, 1);
    lists->addWidget(makeLabel("Label4", QStringLiteral("Current MapCycle"), this), 0, 2);
    lists->addWidget(m_cycle, 1, 2, 3, 1);
    lists->addLayout(moveButtons, 1, 3, 3, 1);
    lists->addWidget(makeLabel("Label2", QStringLiteral("Available Waypoints"), this), 0, 4);
    lists->addWidget(m_waypoints, 1, 4);
    lists->addWidget(waypointNote, 2, 4);
    lists->setRowStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(makeSaveOkCancelRow());
    orderTabStops({m_installedMaps, addButton, addAllButton, removeButton, clearButton, randomizeButton, m_cycle,
                   moveUpButton, moveDownButton, m_waypoints});
    letEnterAlwaysMeanOk(this);
    resize(720, 420);
}

// Add, and double-click on a map: with no map selected an empty entry is added.
void MapCycleEditor::addSelectedMap()
{
    const QList<QListWidgetItem*> selected = m_installedMaps->selectedItems();
    m_cycle->addItem(selected.isEmpty() ? QString() : mapName(selected.first()->text()));
}

// Add All: every listed map, whether or not the cycle holds it already.
void MapCycleEditor::addAllMaps()
{
    QStringList mapNames;
    for (const QString& fileName : itemTexts(m_installedMaps))
        mapNames.append(mapName(fileName));
    m_cycle->addItems(mapNames);
}

// Remove: every selected entry, the start map included.
void MapCycleEditor::removeSelectedEntries()
{
    // Walks from the end, because taking an item moves every later row up by one. Going forward
    // with rows 1 and 2 selected, removing row 1 would shift the old row 2 into row 1 while the
    // loop moves on to row 2, so that entry would be skipped.
    for (int i = m_cycle->count() - 1; i >= 0; --i) {
        if (m_cycle->item(i)->isSelected())
            delete m_cycle->takeItem(i);
    }
}

// Randomize: one draw picks the position every entry is moved to in turn.
void MapCycleEditor::randomize()
{
    const qsizetype targetPosition = randomTargetPosition(m_cycle->count() - 1, m_random.nextUniform());
    const QStringList shuffled = shuffledToPosition(itemTexts(m_cycle), targetPosition);
    // The cycle is cleared and refilled with the reordered texts, so any selection is lost.
    m_cycle->clear();
    m_cycle->addItems(shuffled);
}

// The start map goes to the settings file, the maps after it to the map cycle file. An empty
// cycle stores an empty start map and an empty file.
bool MapCycleEditor::saveFiles()
{
    const QStringList entries = itemTexts(m_cycle);
    // Both writes run before their results are combined, so a failed settings write still lets the
    // map cycle file be written, and each failure shows its own box.
    const bool startMapSaved =
        m_files.checkWritten(writeSetting(ApplicationKeys::StartMapAtStartup, entries.value(0), m_settingsFilePath));
    const bool cycleSaved = m_files.saveLines(mapCycleFileLines(entries.mid(1)), m_cycleFile);
    return startMapSaved && cycleSaved;
}

void MapCycleEditor::afterConfirmedSave()
{
    const QString startMap = m_cycle->count() > 0 ? m_cycle->item(0)->text() : QString();
    // The cycle is sent as the file reads back after the save; if that read fails, its box is
    // shown and an empty list is sent.
    emit cycleSaved(startMap, m_files.loadFields(m_cycleFile).value_or(QStringList()));
}
