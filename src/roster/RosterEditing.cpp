#include "roster/RosterEditing.h"

#include "core/DataListBox.h"
#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/Notify.h"
#include "platform/Services.h"
#include "roster/ArmyCatalogue.h"
#include "roster/Recount.h"
#include "roster/RosterEntry.h"
#include "roster/RosterLists.h"
#include "roster/RosterMessages.h"
#include "roster/RosterRoom.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace {
struct TeamAndClass {
    QString team;
    QString classNumber;
};

TeamAndClass autoTeam()
{
    return {QString::fromLatin1(AutoTeamNumber), QStringLiteral("0")};
}

// The team of the checked option button, and the class: the current class entry for an army,
// always 0 for Auto. Nothing when no team is checked.
std::optional<TeamAndClass> chosenTeamAndClass(const MainControls& controls)
{
    const QString classNumber = QString::number(controls.lstclass->currentRow());
    if (controls.optauto->isChecked())
        return autoTeam();
    if (controls.optallies->isChecked())
        return TeamAndClass{teamNumber(Army::Allies), classNumber};
    if (controls.optaxis->isChecked())
        return TeamAndClass{teamNumber(Army::Axis), classNumber};
    return std::nullopt;
}

// The skill box wins over the default skill box unless it is empty; both go in as typed.
RosterEntry entryFromEditors(const MainControls& controls, const TeamAndClass& teamAndClass)
{
    const QString typedSkill = controls.txtbotskill->text();
    const QString skill = typedSkill.isEmpty() ? controls.txtbotdefaultskill->text() : typedSkill;
    return entryForTypedName(teamAndClass.team, teamAndClass.classNumber, skill, controls.cboalliedname->currentText());
}
} // namespace

RosterEditing::RosterEditing(LoaderContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    MainControls& controls = m_context.controls;
    connect(controls.Command6, &QPushButton::clicked, this, &RosterEditing::Command6_Click);
    connect(controls.Command1, &QPushButton::clicked, this, &RosterEditing::Command1_Click);
    connect(controls.Command2, &QPushButton::clicked, this, &RosterEditing::Command2_Click);
    connect(controls.command9, &QPushButton::clicked, this, &RosterEditing::command9_Click);
    connect(controls.Command7, &QPushButton::clicked, this, &RosterEditing::Command7_Click);
    connect(controls.lstclass, &QListWidget::itemDoubleClicked, this, &RosterEditing::lstclass_DblClick);
}

// Add Bot.
void RosterEditing::Command6_Click()
{
    MainControls& controls = m_context.controls;
    const std::optional<TeamAndClass> teamAndClass = chosenTeamAndClass(controls);
    if (!teamAndClass) {
        tell(RosterMessages::NoTeam);
        return;
    }
    if (!roomForAddedBot(maxPlayers(controls), controls.lstbots->count())) {
        tell(RosterMessages::AtMaxPlayers);
        return;
    }
    if (refuseQuotedName())
        return;
    appendRosterEntries(controls, {entryFromEditors(controls, *teamAndClass)});
    recount(controls);
}

// Update Bot: the chosen roster line is made afresh from the editors, in its place. Without a
// team chosen the bot becomes an Auto bot.
void RosterEditing::Command1_Click()
{
    MainControls& controls = m_context.controls;
    const int position = chosenRosterLine(controls.lstbots);
    if (position < 0) {
        tell(RosterMessages::NoBotSelected);
        return;
    }
    if (refuseQuotedName())
        return;
    replaceRosterEntry(controls, position,
                       entryFromEditors(controls, chosenTeamAndClass(controls).value_or(autoTeam())));
    recount(controls);
}

// Remove Bot.
void RosterEditing::Command2_Click()
{
    removeSelectedRosterEntries(m_context.controls);
    recount(m_context.controls);
}

// Clear List.
void RosterEditing::command9_Click()
{
    clearRoster(m_context.controls);
    recount(m_context.controls);
}

// Reset Config: the roster and the configuration preview go.
void RosterEditing::Command7_Click()
{
    m_context.controls.lstfileoutput->clear();
    clearRoster(m_context.controls);
    recount(m_context.controls);
}

void RosterEditing::lstclass_DblClick()
{
    Command6_Click();
}

bool RosterEditing::refuseQuotedName() const
{
    if (!m_context.controls.cboalliedname->currentText().contains(QLatin1Char('"')))
        return false;
    tell(RosterMessages::QuoteInName);
    return true;
}

void RosterEditing::tell(const char* message) const
{
    showInformation(m_context.services.messages, m_context.window, QString::fromLatin1(message));
}
