/*
 * Keeps the team, class and name editors in step with the user. The team buttons call their
 * handler only when checked. An army fills the class list from its catalogue and reloads the name
 * box from that army's names file. Auto disables both. Choosing a class shows its picture.
 * Choosing a roster line parses its data line and checks the matching team button, which rebuilds
 * the class list through the button's signal. Only then are the class row, skill and name set, so
 * the rebuild cannot wipe them.
 */
#include "roster/TeamSelection.h"

#include "core/DataListBox.h"
#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/Pictures.h"
#include "core/RunValues.h"
#include "roster/DataLine.h"
#include "roster/RosterLists.h"
#include "settings/Mod1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

TeamSelection::TeamSelection(LoaderContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    MainControls& controls = m_context.controls;
    whenChosen(controls.optauto, &TeamSelection::optauto_Click);
    whenChosen(controls.optallies, &TeamSelection::optallies_Click);
    whenChosen(controls.optaxis, &TeamSelection::optaxis_Click);
    connect(controls.lstclass, &QListWidget::currentRowChanged, this, &TeamSelection::lstclass_Click);
    connect(controls.lstbots, &QListWidget::itemSelectionChanged, this, &TeamSelection::lstbots_Click);
}

// A team is chosen when its button becomes checked, by the user or by a roster line.
void TeamSelection::whenChosen(QRadioButton* button, void (TeamSelection::*handler)())
{
    // toggled fires for the button being unchecked as well as the one being checked; only the
    // checked one runs a handler, so each choice acts once.
    connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
        if (checked)
            (this->*handler)();
    });
}

void TeamSelection::optauto_Click()
{
    MainControls& controls = m_context.controls;
    controls.lstclass->setEnabled(false);
    controls.lstclass->clear();
    // Auto shows one placeholder line instead of classes; RosterEditing gives Auto bots class 0
    // whatever that row is.
    controls.lstclass->addItem(QString::fromLatin1(AutoSelecting));
    controls.cboalliedname->setEnabled(false);
}

void TeamSelection::optallies_Click()
{
    chooseArmy(Army::Allies);
}

void TeamSelection::optaxis_Click()
{
    chooseArmy(Army::Axis);
}

void TeamSelection::chooseArmy(Army army)
{
    MainControls& controls = m_context.controls;
    controls.lstclass->setEnabled(true);
    controls.firstimg->hide();
    controls.cboalliedname->clear();
    controls.cboalliedname->setEnabled(true);
    controls.lstclass->clear();
    controls.lstclass->addItems(classEntries(army));
    // The list was just cleared, so moving to row 0 is a change: currentRowChanged fires and
    // lstclass_Click shows the first class's picture.
    controls.lstclass->setCurrentRow(0);
    // LoadComboBox reports a missing file to the user itself; its result is not checked here, and
    // the box then stays empty.
    m_context.files.LoadComboBox(controls.cboalliedname, m_context.values.gameDataFolder + namesFile(army));
    // The names are offered, not chosen: the name box stays empty.
    controls.cboalliedname->setCurrentIndex(-1);
    controls.cboalliedname->clearEditText();
}

void TeamSelection::lstclass_Click()
{
    MainControls& controls = m_context.controls;
    const QListWidgetItem* selected = controls.lstclass->currentItem();
    if (!selected)
        return;
    controls.firstimg->hide();
    const std::optional<ClassPicture> picture = classPicture(selected->text());
    if (!picture)
        return;
    // A random-class picture uses paraimg and any other uses classimg; the other label is hidden,
    // so only one picture shows.
    QLabel* shown = picture->randomClass ? controls.paraimg : controls.classimg;
    QLabel* hidden = picture->randomClass ? controls.classimg : controls.paraimg;
    hidden->hide();
    shown->show();
    // The picture path is the program folder joined with a backslash.
    loadPicture(shown, m_context.values.programFolder + QLatin1Char('\\') + picture->fileName);
}

void TeamSelection::lstbots_Click()
{
    MainControls& controls = m_context.controls;
    const int line = chosenRosterLine(controls.lstbots);
    if (line < 0)
        return;
    // When the data list has no line at this position, the editors keep their contents, but Update
    // Bot is still enabled.
    if (line < controls.lstbotsdata->count()) {
        // The data list's current row follows the roster line chosen.
        controls.lstbotsdata->setCurrentRow(line);
        const DataLineFields fields = parseDataLine(controls.lstbotsdata->line(line));
        // The team must come first: checking another team button runs chooseArmy, which clears the
        // class list and the name box. Anything set before that would be lost.
        if (fields.team)
            chooseTeamNumber(*fields.team);
        if (fields.classNumber)
            chooseClassPosition(*fields.classNumber);
        if (fields.skill)
            controls.txtbotskill->setText(*fields.skill);
        if (fields.name)
            controls.cboalliedname->setEditText(*fields.name);
    }
    // Update Bot becomes usable once a roster line is chosen; nothing here disables it again.
    controls.Command1->setEnabled(true);
}

// Checking a button that is already checked changes nothing; checking another one runs its
// team choice through the button's own signal.
void TeamSelection::chooseTeamNumber(const QString& team)
{
    MainControls& controls = m_context.controls;
    // A team text that matches none of the three leaves every button as it was.
    if (team == QLatin1String(AutoTeamNumber))
        controls.optauto->setChecked(true);
    else if (team == teamNumber(Army::Allies))
        controls.optallies->setChecked(true);
    else if (team == teamNumber(Army::Axis))
        controls.optaxis->setChecked(true);
}

void TeamSelection::chooseClassPosition(const QString& classNumber)
{
    QListWidget* classes = m_context.controls.lstclass;
    bool isNumber = false;
    const int position = classNumber.toInt(&isNumber);
    // A class number that is not an integer or is outside the list, such as "3" with two classes,
    // leaves the current row unchanged.
    if (isNumber && position >= 0 && position < classes->count())
        classes->setCurrentRow(position);
}
