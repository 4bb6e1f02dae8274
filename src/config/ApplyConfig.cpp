/*
 * Turns the option controls into bot.cfg lines and writes them under the game folder.
 * readBotConfigOptions copies each control's text or check box number into a BotConfigOptions,
 * which botConfigLines turns into lines. The constructor fills the hidden default list and
 * connects both buttons. Command4_Click needs at least one bot and a yes, then shows and writes
 * the option lines followed by the roster's data lines. Command3_Click writes the default lines
 * after asking.
 */
#include "config/ApplyConfig.h"

#include "config/BotConfigFile.h"
#include "config/BotConfigLines.h"
#include "config/DefaultBotConfig.h"
#include "core/ClassicCheckBox.h"
#include "core/DataListBox.h"
#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/Notify.h"
#include "core/RunValues.h"
#include "platform/Services.h"
#include "settings/Mod1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
BotConfigOptions readBotConfigOptions(const MainControls& c)
{
    // The values are taken as shown on screen, with no checks; botConfigLines decides which of
    // them become lines.
    BotConfigOptions o;
    o.cbofall = c.cbofall->currentText();
    o.chkff = c.chkff->value();
    o.chkfootsteps = c.chkfootsteps->value();
    o.chkdeathmsg = c.chkdeathmsg->value();
    o.chkflash = c.chkflash->value();
    o.chkautocross = c.chkautocross->value();
    o.chkteamlimit = c.chkteamlimit->value();
    o.txttimelimit = c.txttimelimit->text();
    o.chkcutscenes = c.chkcutscenes->value();
    o.chkclanmode = c.chkclanmode->value();
    o.txtrespawntime = c.txtrespawntime->text();
    o.txtfraglimit = c.txtfraglimit->text();
    o.txtmaxteamkills = c.txtmaxteamkills->text();
    o.chksecure = c.chksecure->value();
    o.txtpassword = c.txtpassword->text();
    o.chkdserver = c.chkdserver->value();
    o.txtmaxbots = c.txtmaxbots->text();
    o.txtminbots = c.txtminbots->text();
    o.cbobloodmode = c.cbobloodmode->currentText();
    o.txtmaxbodies = c.txtmaxbodies->text();
    o.cboghostmode = c.cboghostmode->currentText();
    o.chkbotsdontshoot = c.chkbotsdontshoot->value();
    o.chkobserver = c.chkobserver->value();
    o.chkrobotmode = c.chkrobotmode->value();
    o.chkrank = c.chkrank->value();
    o.chkgunmode = c.chkgunmode->value();
    o.chkpistolonly = c.chkpistolonly->value();
    o.chkknifeonly = c.chkknifeonly->value();
    o.chkgrenadeonly = c.chkgrenadeonly->value();
    o.chkformsquads = c.chkformsquads->value();
    o.chkbotchat = c.chkbotchat->value();
    o.chkfriendlyfiremode = c.chkfriendlyfiremode->value();
    o.txtmaxreaction = c.txtmaxreaction->text();
    o.txtminreaction = c.txtminreaction->text();
    o.txtlearnrate = c.txtlearnrate->text();
    o.txtdangerfactor = c.txtdangerfactor->text();
    o.txtscorefactor = c.txtscorefactor->text();
    o.txtcyclefreq = c.txtcyclefreq->text();
    o.txtthrowgrenade = c.txtthrowgrenade->text();
    return o;
}

QStringList optionLines(const MainControls& controls)
{
    // Used by both ApplyCfg and Command4_Click, so the output list and the file get the same
    // option lines.
    return botConfigLines(readBotConfigOptions(controls));
}

// Writes bot.cfg in one go. A failed write leaves the file holding only its blank line, where
// that much can be written, as though it had been cleared before the write; a write that goes
// through costs one save, and a crash during it leaves the old file whole.
void writeBotConfig(Mod1& files, const QStringList& lines, const QString& path)
{
    if (!files.saveLines(lines, path))
        files.BlankFile(path);
}
} // namespace

ApplyConfig::ApplyConfig(LoaderContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    MainControls& controls = m_context.controls;
    // The default lines are loaded once here, so Command3_Click writes them without building them
    // again.
    controls.lstzorvobotdefault->appendLines(defaultBotConfigLines());
    connect(controls.Command4, &QPushButton::clicked, this, &ApplyConfig::Command4_Click);
    connect(controls.Command3, &QPushButton::clicked, this, &ApplyConfig::Command3_Click);
}

void ApplyConfig::ApplyCfg()
{
    m_context.controls.lstfileoutput->appendLines(optionLines(m_context.controls));
}

void ApplyConfig::Command4_Click()
{
    MainControls& controls = m_context.controls;
    MessageService& messages = m_context.services.messages;
    // An empty roster stops the command before the question, so the file is never overwritten with
    // option lines alone.
    if (controls.lstbots->count() == 0) {
        showInformation(messages, m_context.window, QStringLiteral("You have not selected any bots."));
        return;
    }
    if (!askYesNo(messages, m_context.window, QStringLiteral("This will Over-Write Bot.cfg Continue?")))
        return;

    // The lines are composed once: the output list takes them in one step and the file the same.
    const QStringList lines = optionLines(controls) + controls.lstbotsdata->lines();
    // setLines replaces what the output list held, unlike ApplyCfg, which appends.
    controls.lstfileoutput->setLines(lines);
    // The path is built from the game folder as it stands at click time, so a changed folder
    // counts from the next click.
    writeBotConfig(m_context.files, lines, BotConfigFile::path(m_context.values.gameFolder));
}

void ApplyConfig::Command3_Click()
{
    if (!askYesNo(m_context.services.messages, m_context.window,
                  QStringLiteral("This will Reset Defaults in Bot.cfg Continue?")))
        return;

    // Unlike Command4_Click, this needs no bots: the default content replaces the file whatever
    // the roster holds, and the output list is left as it was.
    writeBotConfig(m_context.files, m_context.controls.lstzorvobotdefault->lines(),
                   BotConfigFile::path(m_context.values.gameFolder));
}
