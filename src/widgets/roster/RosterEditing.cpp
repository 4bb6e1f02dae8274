/*
 * Turns the Bot Information editors into roster changes for the roster buttons. Each handler reads
 * the shared MainControls and checks its conditions in a fixed order. At the first one that fails
 * it stops with an information message; otherwise it hands the work to the RosterLists functions
 * and then recounts. Add and Update both build their line through entryFromEditors, so the same
 * skill and name rules apply to both.
 */
#include "widgets/roster/RosterEditing.h"

#include "logic/roster/ArmyCatalogue.h"
#include "logic/roster/RosterEntry.h"
#include "logic/roster/RosterMessages.h"
#include "logic/roster/RosterRoom.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/roster/RosterLists.h"
#include "widgets/services/Messages.h"
#include "widgets/services/Services.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RosterTotals.h"
#include "widgets/window/WindowContext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace {
// Team and class as they go into a roster entry: the class is a class-list row written as text.
struct TeamAndClass {
    QString team;
    QString classNumber;
};

// Also the fallback Update Bot uses when no team option is checked.
TeamAndClass autoTeam()
{
    return {QString::fromLatin1(AutoTeamNumber), QStringLiteral("0")};
}

// The team of the checked option button, and the class: the current class entry for an army,
// always 0 for Auto. Nothing when no team is checked.
std::optional<TeamAndClass> chosenTeamAndClass(const MainControls& controls)
{
    // Example: with the third class current, currentRow is 2 and the class number is "2".
    const QString classNumber = QString::number(controls.classList->currentRow());
    if (controls.autoTeamOption->isChecked())
        return autoTeam();
    if (controls.alliesOption->isChecked())
        return TeamAndClass{teamNumber(Army::Allies), classNumber};
    if (controls.axisOption->isChecked())
        return TeamAndClass{teamNumber(Army::Axis), classNumber};
    return std::nullopt;
}

// The skill box wins over the default skill box unless it is empty; both go in as typed.
RosterEntry entryFromEditors(const MainControls& controls, const TeamAndClass& teamAndClass)
{
    const QString typedSkill = controls.botSkillEdit->text();
    // Example: an empty skill box with "5" in the default box gives "5". A skill box holding "3"
    // gives "3" whatever the default holds.
    const QString skill = typedSkill.isEmpty() ? controls.defaultSkillEdit->text() : typedSkill;
    return entryForTypedName(teamAndClass.team, teamAndClass.classNumber, skill, controls.botNameBox->currentText());
}
} // namespace

RosterEditing::RosterEditing(WindowContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    MainControls& controls = m_context.controls;
    connect(controls.addBotButton, &QPushButton::clicked, this, &RosterEditing::addBot);
    connect(controls.updateBotButton, &QPushButton::clicked, this, &RosterEditing::updateBot);
    connect(controls.removeBotButton, &QPushButton::clicked, this, &RosterEditing::removeSelectedBots);
    connect(controls.clearListButton, &QPushButton::clicked, this, &RosterEditing::clearList);
    connect(controls.resetConfigButton, &QPushButton::clicked, this, &RosterEditing::resetConfig);
    // itemDoubleClicked carries an item that addBot does not take; Qt drops the extra argument,
    // and addBot reads the class from the current row as usual.
    connect(controls.classList, &QListWidget::itemDoubleClicked, this, &RosterEditing::addBot);
}

void RosterEditing::addBot()
{
    MainControls& controls = m_context.controls;
    const std::optional<TeamAndClass> teamAndClass = chosenTeamAndClass(controls);
    // The checks run in this order: team, then room under Max Players, then the name. A user with
    // no team therefore sees only the team message.
    if (!teamAndClass) {
        tell(RosterMessages::NoTeam);
        return;
    }
    if (!roomForAddedBot(maxPlayers(controls), controls.rosterList->count())) {
        tell(RosterMessages::AtMaxPlayers);
        return;
    }
    if (refuseQuotedName())
        return;
    appendRosterEntries(controls, {entryFromEditors(controls, *teamAndClass)});
    recount(controls);
}

void RosterEditing::updateBot()
{
    MainControls& controls = m_context.controls;
    const int position = selectedRow(controls.rosterList);
    if (position < 0) {
        tell(RosterMessages::NoBotSelected);
        return;
    }
    if (refuseQuotedName())
        return;
    // There is no Max Players check here, because replacing a line keeps the roster count the
    // same.
    replaceRosterEntry(controls, position,
                       entryFromEditors(controls, chosenTeamAndClass(controls).value_or(autoTeam())));
    recount(controls);
}

void RosterEditing::removeSelectedBots()
{
    // With nothing selected no line is removed, but the recount still runs.
    removeSelectedRosterEntries(m_context.controls);
    recount(m_context.controls);
}

void RosterEditing::clearList()
{
    clearRoster(m_context.controls);
    recount(m_context.controls);
}

void RosterEditing::resetConfig()
{
    m_context.controls.configPreview->clear();
    clearRoster(m_context.controls);
    recount(m_context.controls);
}

bool RosterEditing::refuseQuotedName() const
{
    // Only a double quote is refused; any other character in the name goes through as typed.
    if (!m_context.controls.botNameBox->currentText().contains(QLatin1Char('"')))
        return false;
    tell(RosterMessages::QuoteInName);
    return true;
}

void RosterEditing::tell(const char* message) const
{
    // The text is read as Latin-1, and the box gets the information icon and the default
    // application title.
    showInformation(m_context.services.messages, m_context.window, QString::fromLatin1(message));
}
