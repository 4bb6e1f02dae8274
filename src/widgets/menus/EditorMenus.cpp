/*
 * Connects the menu items, and the map cycle tab, to builders that make each editor dialog and run
 * it modally. Each builder reads what its editor needs at the moment it is called: the game folder
 * from the settings file and the maps folder from the installed-maps list. It then wires the
 * editor's results back into the window's run values and lists.
 */
#include "widgets/menus/EditorMenus.h"

#include "logic/settings/SettingsKeys.h"
#include "widgets/editors/AdditionalCommandsDialog.h"
#include "widgets/editors/BotNamesEditor.h"
#include "widgets/editors/MapCycleEditor.h"
#include "widgets/editors/MotdEditor.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QAction>

namespace {
QString storedGameFolder(const WindowContext& context)
{
    // Read from the settings file on each call, so an editor opened after the game path dialog
    // saves a new folder uses that folder.
    return readSetting(ApplicationKeys::GameFolder, context.values.settingsFilePath);
}
} // namespace

EditorMenus::EditorMenus(WindowContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    const MainControls& controls = m_context.controls;
    // One lambda serves both the menu item and the tab. The dialog lives in a temporary unique_ptr
    // and is deleted once exec returns.
    const auto editMapCycle = [this] { mapCycleEditorFor(m_context)->exec(); };
    connect(controls.mapCycleEditorAction, &QAction::triggered, this, editMapCycle);
    connect(controls.mapCycleTab, &ClickableLabel::clicked, this, editMapCycle);
    connect(controls.additionalCommandsAction, &QAction::triggered, this,
            [this] { additionalCommandsDialogFor(m_context)->exec(); });
    connect(controls.editMotdAction, &QAction::triggered, this, [this] { motdEditorFor(m_context)->exec(); });
    connect(controls.editBotNamesAction, &QAction::triggered, this, [this] { botNamesEditorFor(m_context)->exec(); });
}

std::unique_ptr<MapCycleEditor> mapCycleEditorFor(WindowContext& context)
{
    RunValues& values = context.values;
    // The maps folder comes from the installed-maps list's current path, not from the settings
    // file as the game folder does.
    const MapCycleFolders folders{context.controls.installedMaps->path(), storedGameFolder(context),
                                  values.settingsFilePath};
    auto editor = std::make_unique<MapCycleEditor>(folders, values.startMap, context.services.messages,
                                                   context.services.random, context.window);
    // The window's start map and current cycle take the saved cycle at once.
    QObject::connect(editor.get(), &MapCycleEditor::cycleSaved, editor.get(),
                     [&context](const QString& startMap, const QStringList& cycle) {
                         // The connection lives as long as the editor, its context object; context
                         // is held by reference and must outlive the editor.
                         context.values.startMap = startMap;
                         context.controls.currentMapCycle->setLines(cycle);
                     });
    return editor;
}

std::unique_ptr<AdditionalCommandsDialog> additionalCommandsDialogFor(WindowContext& context)
{
    auto dialog = std::make_unique<AdditionalCommandsDialog>(context.values.settingsFilePath, context.services.messages,
                                                             context.window);
    QObject::connect(dialog.get(), &AdditionalCommandsDialog::commandsAccepted, dialog.get(),
                     [&context](const QString& commands) { context.values.additionalCommands = commands; });
    return dialog;
}

std::unique_ptr<MotdEditor> motdEditorFor(WindowContext& context)
{
    return std::make_unique<MotdEditor>(storedGameFolder(context), context.services.messages, context.window);
}

std::unique_ptr<BotNamesEditor> botNamesEditorFor(WindowContext& context)
{
    return std::make_unique<BotNamesEditor>(storedGameFolder(context), context.services.messages, context.window);
}
