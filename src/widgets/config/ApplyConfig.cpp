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
    BotConfigOptions options = botConfigOptions(optionValues(c));
    options.clanPlay = c.clanPlayCheck->value();
    return options;
}

// Writes bot.cfg in one go. A failed write leaves the file holding only its blank line, where
// that much can be written, as though it had been cleared before the write; a write that goes
// through costs one save, and a crash during it leaves the old file whole.
void writeBotConfig(WidgetFiles& files, const QStringList& lines, const QString& path)
{
    if (!files.saveLines(lines, path))
        files.blankFile(path);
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
    if (controls.rosterList->count() == 0) {
        showInformation(messages, m_context.window, QStringLiteral("You have not selected any bots."));
        return;
    }
    if (!askYesNo(messages, m_context.window, QStringLiteral("This will Over-Write Bot.cfg Continue?")))
        return;

    // The lines are composed once: the preview list takes them in one step and the file the same.
    const QStringList lines = botConfigContent(shownBotConfigOptions(controls), controls.rosterDataLines->lines());
    controls.configPreview->setLines(lines);
    writeBotConfig(m_context.files, lines, BotConfigFile::path(m_context.values.gameFolder));
}

void ApplyConfig::restoreDefaults()
{
    if (!askYesNo(m_context.services.messages, m_context.window,
                  QStringLiteral("This will Reset Defaults in Bot.cfg Continue?")))
        return;

    writeBotConfig(m_context.files, m_context.controls.defaultBotConfig->lines(),
                   BotConfigFile::path(m_context.values.gameFolder));
}
