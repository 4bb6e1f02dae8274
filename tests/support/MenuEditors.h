#pragma once

#include "widgets/editors/AdditionalCommandsDialog.h"
#include "widgets/editors/BotNamesEditor.h"
#include "widgets/menus/EditorMenus.h"
#include "widgets/editors/MapCycleEditor.h"
#include "widgets/editors/MotdEditor.h"

#include <memory>
#include <type_traits>

// An editor over the main window of the context, made and wired as the window's menu makes it.
template <typename Editor> std::unique_ptr<Editor> editorFor(WindowContext& context)
{
    if constexpr (std::is_same_v<Editor, MapCycleEditor>)
        return mapCycleEditorFor(context);
    else if constexpr (std::is_same_v<Editor, MotdEditor>)
        return motdEditorFor(context);
    else if constexpr (std::is_same_v<Editor, BotNamesEditor>)
        return botNamesEditorFor(context);
    else
        return additionalCommandsDialogFor(context);
}
