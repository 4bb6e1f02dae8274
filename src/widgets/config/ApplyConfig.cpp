#include "widgets/config/ApplyConfig.h"

#include "logic/config/BotConfigFile.h"
#include "logic/config/BotConfigLines.h"
#include "logic/config/DefaultBotConfig.h"
#include "widgets/files/WidgetFiles.h"
#include "widgets/kit/ClassicCheckBox.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/services/Messages.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
BotConfigOptions botConfigOptions(const MainControls& c)
{
    return {
        .fallDamage = c.fallDamageBox->currentText(),
        .friendlyFire = c.friendlyFireCheck->value(),
        .footsteps = c.footstepsCheck->value(),
        .deathMessages = c.deathMessagesCheck->value(),
        .flashlight = c.flashlightCheck->value(),
        .autoCrosshair = c.autoCrosshairCheck->value(),
        .teamLimit = c.teamLimitCheck->value(),
        .timeLimit = c.timeLimitEdit->text(),
        .cutScenes = c.cutScenesCheck->value(),
        .clanPlay = c.clanPlayCheck->value(),
        .respawnTime = c.respawnTimeEdit->text(),
        .fragLimit = c.fragLimitEdit->text(),
        .maxTeamKills = c.maxTeamKillsEdit->text(),
        .secureServer = c.secureServerCheck->value(),
        .password = c.passwordEdit->text(),
        .dedicatedServer = c.dedicatedServerCheck->value(),
        .maxBots = c.maxBotsEdit->text(),
        .minBots = c.minBotsEdit->text(),
        .bloodMode = c.bloodModeBox->currentText(),
        .maxBodies = c.maxBodiesEdit->text(),
        .ghostMode = c.ghostModeBox->currentText(),
        .botsDontShoot = c.botsDontShootCheck->value(),
        .observer = c.observerCheck->value(),
        .robotMode = c.robotModeCheck->value(),
        .rank = c.rankCheck->value(),
        .gunMode = c.gunModeCheck->value(),
        .pistolOnly = c.pistolOnlyCheck->value(),
        .knifeOnly = c.knifeOnlyCheck->value(),
        .grenadeOnly = c.grenadeOnlyCheck->value(),
        .formSquads = c.formSquadsCheck->value(),
        .botChat = c.botChatCheck->value(),
        .friendlyFireMode = c.friendlyFireModeCheck->value(),
        .maxReaction = c.maxReactionEdit->text(),
        .minReaction = c.minReactionEdit->text(),
        .learnRate = c.learnRateEdit->text(),
        .dangerFactor = c.dangerFactorEdit->text(),
        .scoreFactor = c.scoreFactorEdit->text(),
        .cycleFrequency = c.cycleFrequencyEdit->text(),
        .throwGrenade = c.throwGrenadeEdit->text(),
    };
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
    const QStringList lines = botConfigLines(botConfigOptions(controls)) + controls.rosterDataLines->lines();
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
