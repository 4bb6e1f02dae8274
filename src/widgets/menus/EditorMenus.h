#pragma once

#include <QObject>

#include <memory>

class AdditionalCommandsDialog;
class BotNamesEditor;
class MapCycleEditor;
class MotdEditor;
struct WindowContext;

// Opens the content editors from the main window's menu, and the map cycle editor also from the
// "Map Cycle" tab (the panel shown stays as it is). Each opening builds the dialog afresh from
// the files and waits for it to close.
class EditorMenus final : public QObject {
    Q_OBJECT
public:
    EditorMenus(WindowContext& context, QObject* parent);

private:
    WindowContext& m_context;
};

// The editors as the menus open them, over the main window of the context: given what they work
// on (the game folder is the one the settings file holds now), and with what they hand back going
// into the window's run-wide values and lists.
std::unique_ptr<MapCycleEditor> mapCycleEditorFor(WindowContext& context);
std::unique_ptr<AdditionalCommandsDialog> additionalCommandsDialogFor(WindowContext& context);
std::unique_ptr<MotdEditor> motdEditorFor(WindowContext& context);
std::unique_ptr<BotNamesEditor> botNamesEditorFor(WindowContext& context);
