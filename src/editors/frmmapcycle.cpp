/*
 * Builds the map cycle editor. Maps can be added from the main window's map file list, and the
 * installed waypoints are shown alongside. The cycle list starts with the main window's start map,
 * and the map cycle file's lines are appended after it. Buttons add, remove, clear, shuffle and
 * reorder entries in that one list. When saving, entry 0 is taken out and written to the settings
 * file, the rest is written to the cycle file, and entry 0 is then put back. After a confirmed
 * save, the start map and cycle are pushed to the main window.
 */
#include "editors/frmmapcycle.h"

#include "core/DataListBox.h"
#include "core/FileListBox.h"
#include "core/ListItems.h"
#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/RunValues.h"
#include "editors/EditorWidgets.h"
#include "editors/MapCycleShuffle.h"
#include "editors/StoredGameFolder.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "settings/SettingsKeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A map's name is its file name up to the first ".": "anzio.beta.bsp" is "anzio".
QString mapName(QString fileName)
{
    return NextToken(fileName, QStringLiteral("."));
}

int selectedIndex(const QListWidget* list)
{
    const QListWidgetItem* current = list->currentItem();
    // Gives -1 when there is no current item, or when the current item was deselected, which
    // extended selection allows. For example, current row 1 that is selected gives 1.
    return current && current->isSelected() ? list->currentRow() : -1;
}

void moveEntry(QListWidget* list, int from, int to)
{
    // The entry is removed before it is inserted, so "to" counts in the shortened list: moving b
    // from 1 to 2 in [a,b,c] gives [a,c] and then [a,c,b].
    QListWidgetItem* entry = list->takeItem(from);
    list->insertItem(to, entry);
    // Select adds the moved entry to the selection, so the next click on the same button moves it
    // again.
    list->setCurrentItem(entry, QItemSelectionModel::Select);
}
} // namespace

frmmapcycle::frmmapcycle(LoaderContext& context, QWidget* parent)
    : FileEditorDialog(QStringLiteral("frmmapcycle"), QStringLiteral("Map Cycle Editor"),
                       QStringLiteral("Save Map Cycle?"), context.services.messages, parent),
      m_context(context), m_files(context.services.messages, this),
      FileMaps(new FileListBox(QStringLiteral("*.bsp"), this)),
      filewaypoint(new FileListBox(QStringLiteral("*.wpt"), this)), lstmaps(new QListWidget(this))
{
    // The widgets are laid out before any of them are filled.
    buildLayout();

    // A maps or waypoints folder that does not exist leaves its list empty.
    FileMaps->setPath(m_context.controls.File1->path());
    // Added first so it is entry 0; even an empty start map takes that slot, and the file's
    // entries are appended after it.
    lstmaps->addItem(m_context.values.startMap);
    const QString gameDataFolder = storedGameFolder(m_context.values.settingsFilePath) + QStringLiteral("dod\\");
    filewaypoint->setPath(gameDataFolder + QStringLiteral("zuravare\\waypoints\\"));
    // Kept so that saveFiles and afterConfirmedSave use the same path the cycle was loaded from.
    m_cycleFile = gameDataFolder + QStringLiteral("mapcycle.txt");
    LoadList(lstmaps, m_cycleFile);
}

void frmmapcycle::buildLayout()
{
    FileMaps->setObjectName(QStringLiteral("FileMaps"));
    filewaypoint->setObjectName(QStringLiteral("filewaypoint"));
    // Waypoints are shown for reference only, so nothing in that list can be selected.
    filewaypoint->setSelectionMode(QAbstractItemView::NoSelection);
    lstmaps->setObjectName(QStringLiteral("lstmaps"));
    // Extended selection lets Remove take several entries at once, while Move Up and Move Down act
    // on the current entry alone.
    lstmaps->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstmaps->setUniformItemSizes(true);

    QPushButton* Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Add"));
    QPushButton* Command8 = makeButton(this, QStringLiteral("Command8"), QStringLiteral("Add All"));
    QPushButton* Command3 = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Remove"));
    QPushButton* Command4 = makeButton(this, QStringLiteral("Command4"), QStringLiteral("Clear"));
    QPushButton* Command7 = makeButton(this, QStringLiteral("Command7"), QStringLiteral("Randomize"));
    QPushButton* Command5 =
        makePictureButton(this, QStringLiteral("Command5"), QStyle::SP_ArrowUp, QStringLiteral("Move Up"));
    QPushButton* Command6 =
        makePictureButton(this, QStringLiteral("Command6"), QStyle::SP_ArrowDown, QStringLiteral("Move Down"));

    connect(Command2, &QPushButton::clicked, this, &frmmapcycle::Command2_Click);
    connect(FileMaps, &QListWidget::itemDoubleClicked, this, &frmmapcycle::Command2_Click);
    connect(Command8, &QPushButton::clicked, this, &frmmapcycle::Command8_Click);
    connect(Command3, &QPushButton::clicked, this, &frmmapcycle::Command3_Click);
    // Clear removes every entry, including entry 0, the start map.
    connect(Command4, &QPushButton::clicked, lstmaps, &QListWidget::clear);
    connect(Command7, &QPushButton::clicked, this, &frmmapcycle::Command7_Click);
    // MoveUp and MoveDown are static and take their list as an argument, so lambdas bind them to
    // this editor's cycle list.
    connect(Command5, &QPushButton::clicked, this, [this] { MoveUp(lstmaps); });
    connect(Command6, &QPushButton::clicked, this, [this] { MoveDown(lstmaps); });

    auto* cycleButtons = new QVBoxLayout;
    cycleButtons->addStretch();
    for (QPushButton* button : {Command2, Command8, Command3, Command4, Command7})
        cycleButtons->addWidget(button);
    cycleButtons->addStretch();

    auto* moveButtons = new QVBoxLayout;
    moveButtons->addStretch();
    moveButtons->addWidget(Command5);
    moveButtons->addWidget(Command6);
    moveButtons->addStretch();

    QLabel* waypointNote = makeLabel(this, QStringLiteral("Label3"),
                                     QStringLiteral("You must have waypoints Installed for the Bot to work Correctly"));
    waypointNote->setWordWrap(true);

    auto* lists = new QGridLayout;
    lists->addWidget(makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Available Maps")), 0, 0);
    lists->addWidget(FileMaps, 1, 0, 3, 1);
    lists->addLayout(cycleButtons, 1, 1, 3, 1);
    lists->addWidget(makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Current MapCycle")), 0, 2);
    lists->addWidget(lstmaps, 1, 2, 3, 1);
    lists->addLayout(moveButtons, 1, 3, 3, 1);
    lists->addWidget(makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Available Waypoints")), 0, 4);
    lists->addWidget(filewaypoint, 1, 4);
    lists->addWidget(waypointNote, 2, 4);
    // Only the row holding the lists grows when the dialog is resized.
    lists->setRowStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(makeSaveOkCancelRow());
    orderTabStops(
        {FileMaps, Command2, Command8, Command3, Command4, Command7, lstmaps, Command5, Command6, filewaypoint});
    resize(720, 420);
}

bool frmmapcycle::SaveList(QListWidget* Lst, const QString& file)
{
    return m_files.SaveListBox(Lst, file);
}

bool frmmapcycle::LoadList(QListWidget* Lst, const QString& file)
{
    return m_files.LoadListBox(Lst, file);
}

void frmmapcycle::MoveUp(QListWidget* lstMove)
{
    const int i = selectedIndex(lstMove);
    if (i > 0)
        moveEntry(lstMove, i, i - 1);
}

void frmmapcycle::MoveDown(QListWidget* lstMove)
{
    const int i = selectedIndex(lstMove);
    if (i >= 0 && i + 1 < lstMove->count())
        moveEntry(lstMove, i, i + 1);
}

// Add, and double-click on a map: with no map selected an empty entry is added.
void frmmapcycle::Command2_Click()
{
    const QList<QListWidgetItem*> selected = FileMaps->selectedItems();
    // Only the first selected map is added, with its name cut at the first ".".
    lstmaps->addItem(selected.isEmpty() ? QString() : mapName(selected.first()->text()));
}

// Add All: every listed map, whether or not the cycle holds it already.
void frmmapcycle::Command8_Click()
{
    QStringList mapNames;
    for (const QString& fileName : itemTexts(FileMaps))
        mapNames.append(mapName(fileName));
    lstmaps->addItems(mapNames);
}

// Remove: every selected entry, the start map included.
void frmmapcycle::Command3_Click()
{
    // Walking backwards keeps the indexes still to be visited valid: with b and c of [a,b,c]
    // selected, index 2 is removed and then index 1, whereas a forward walk would skip c after b
    // is removed.
    for (int i = lstmaps->count() - 1; i >= 0; --i) {
        if (lstmaps->item(i)->isSelected())
            delete lstmaps->takeItem(i);
    }
}

// Randomize: one draw picks the position every entry is moved to in turn.
void frmmapcycle::Command7_Click()
{
    // A single uniform draw is scaled against the highest index, which is count minus 1.
    const qsizetype targetPosition =
        randomTargetPosition(lstmaps->count() - 1, m_context.services.random.nextUniform());
    const QStringList shuffled = shuffledToPosition(itemTexts(lstmaps), targetPosition);
    // Clearing and adding the texts again puts the entries in the new order; any selection is
    // lost.
    lstmaps->clear();
    lstmaps->addItems(shuffled);
}

// The start map goes to the settings file, the entries after it to the map cycle file. An empty
// cycle stores an empty start map and an empty file. This editor spells the section as the
// readers do.
bool frmmapcycle::saveFiles()
{
    // The selection is recorded first, because taking the item out of the list drops its selected
    // state.
    const bool startMapSelected = lstmaps->count() > 0 && lstmaps->item(0)->isSelected();
    // Gives null on an empty list, and an empty start map is then written.
    QListWidgetItem* startMap = lstmaps->takeItem(0);
    WriteINI(QString::fromLatin1(SettingsFile::ReadSection),
             QString::fromLatin1(ApplicationKeys::FirstMapAtStartup.writeKey), startMap ? startMap->text() : QString(),
             m_context.values.settingsFilePath);
    // With entry 0 out of the list, only the entries after it reach the cycle file.
    const bool saved = SaveList(lstmaps, m_cycleFile);
    if (startMap) {
        // Put back so the dialog shows the same cycle, and so afterConfirmedSave can read entry 0.
        lstmaps->insertItem(0, startMap);
        startMap->setSelected(startMapSelected);
    }
    return saved;
}

// The main window's start map and current cycle take the saved cycle at once.
void frmmapcycle::afterConfirmedSave()
{
    // An empty cycle leaves the main window with an empty start map.
    m_context.values.startMap = lstmaps->count() > 0 ? lstmaps->item(0)->text() : QString();
    DataListBox* currentCycle = m_context.controls.lstcurrentmapcycle;
    // Cleared first because loading appends, and the main window's list is then rebuilt from the
    // file just written.
    currentCycle->clear();
    m_files.LoadListBox(currentCycle, m_cycleFile);
}
