/*
 * Connects the two bot.cfg buttons to their slots and fills the default-content list once at
 * construction, so Restore Defaults later saves whatever that list holds. Apply checks that the
 * roster has bots and asks for confirmation. It then composes the file's lines from the shown
 * options and the roster data, shows them in the preview and saves them to the path derived from
 * the game folder. Both slots write through the file service held by the window context.
 */
#include "widgets/config/ApplyConfig.h"

#include "logic/config/BotConfigContent.h"
#include "logic/config/BotConfigFile.h"
#include "logic/config/DefaultBotConfig.h"
#include "widgets/files/WidgetFiles.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/services/Messages.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/OptionControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QListWidget>
#include <QPushButton>

namespace {
// The options as the controls show them now; clan play, which is not stored, as ticked in this run.
BotConfigOptions shownBotConfigOptions(const MainControls& c)
{
    // The stored options come from the option controls; clan play is then overwritten from its
    // check box because it is not among the stored values.
    BotConfigOptions options = botConfigOptions(optionValues(c));
    options.clanPlay = c.clanPlayCheck->value();
    return options;
}
} // namespace

ApplyConfig::ApplyConfig(WindowContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    MainControls& controls = m_context.controls;
    controls.defaultBotConfig->appendLines(defaultBotConfigLines());
    connect(controls.applyConfigButton, &QPushButton::clicked, this, &ApplyConfig::applyConfig);
    connect(controls.restoreDefaultsButton, &QPushButton::clicked, this, &ApplyConfig::restoreDefaults);
}

void ApplyConfig::applyConfig()
{
    MainControls& controls = m_context.controls;
    MessageService& messages = m_context.services.messages;
    // An empty roster stops before the question is asked, so nothing is written.
    if (controls.rosterList->count() == 0) {
        showInformation(messages, m_context.window, QStringLiteral("You have not selected any bots."));
        return;
    }
    if (!askYesNo(messages, m_context.window, QStringLiteral("This will Over-Write Bot.cfg Continue?")))
        return;

    // The lines are composed once: the preview list takes them in one step and the file the same.
    const QStringList lines = botConfigContent(shownBotConfigOptions(controls), controls.rosterDataLines->lines());
    controls.configPreview->setLines(lines);
    m_context.files.saveLines(lines, BotConfigFile::path(m_context.values.gameFolder));
}

void ApplyConfig::restoreDefaults()
{
    if (!askYesNo(m_context.services.messages, m_context.window,
                  QStringLiteral("This will Reset Defaults in Bot.cfg Continue?")))
        return;

    m_context.files.saveLines(m_context.controls.defaultBotConfig->lines(),
                              BotConfigFile::path(m_context.values.gameFolder));
}
